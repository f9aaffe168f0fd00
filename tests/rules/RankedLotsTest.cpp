// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/RankedLots.h"

namespace landlord {
namespace {

using test::Cards;
using test::LotText;
using test::MakeLot;

TEST(Lot, Rating) {
  EXPECT_EQ(MakeLot({"33445566"}).Rating(), 15);
  EXPECT_EQ(MakeLot({"3", "4", "5", "6", "7", "8", "9", "T"}).Rating(), 1);
  EXPECT_EQ(MakeLot({}).Rating(), 1);
  EXPECT_EQ(MakeLot({"333", "44", "5"}).Rating(), 7);
}

TEST(Lot, ScoresAreTwentyTimesStrengthPlusWeakness) {
  EXPECT_EQ(MakeLot({"3"}).ScoreFrom(1), 35);
  EXPECT_EQ(MakeLot({"3333"}).ScoreFrom(1), 815);
  EXPECT_EQ(MakeLot({"BR"}).ScoreFrom(1), 902);
  EXPECT_EQ(MakeLot({"22"}).ScoreFrom(1), 63);
  EXPECT_EQ(MakeLot({"AA"}).ScoreFrom(1), 64);
  // Four triples score as the "2D1" they classify as.
  EXPECT_EQ(MakeLot({"333444555666"}).ScoreFrom(1), 20 * 20 + 14);
  const Lot lot = MakeLot({"22", "3", "3333"});
  EXPECT_EQ(lot.ScoreBefore(1), 0);
  EXPECT_EQ(lot.ScoreBefore(2), 63);
  EXPECT_EQ(lot.ScoreFrom(2), 35 + 815);
  EXPECT_EQ(lot.ScoreFrom(4), 0);
  EXPECT_EQ(lot.ScoreBefore(9), 63 + 35 + 815);
}

TEST(Lot, SortByOrderIsASelectionByExchange) {
  struct Case {
    std::vector<std::string> Plays;
    int From;
    std::string Expect;
  };
  const Case cases[] = {
      {{"BR", "3333", "555666777888", "34567", "556677", "33344456", "KKK4", "QQ", "9"},
       1,
       "9 QQ 4KKK 33344456 34567 556677 555666777888 3333 BR"},
      {{"9", "3", "77", "45678", "56789T"}, 1, "3 9 77 45678 56789T"},  // lower cards first
      // Equal order and weakness: the exchanges leave 3337 before 4445 (a stable sort would not).
      {{"4445", "3337", "9"}, 1, "9 3337 4445"},
      {{"KK", "9", "5"}, 2, "KK 5 9"},
  };
  for (const Case& c : cases) {
    Lot lot = MakeLot(c.Plays);
    lot.SortByOrder(c.From);
    EXPECT_EQ(LotText(lot), c.Expect);
  }
}

TEST(Lot, SortByKey) {
  Lot lot = MakeLot({"KK", "3", "7777", "55", "456789"});
  lot.SortByKey(2);
  EXPECT_EQ(LotText(lot), "KK 3 456789 55 7777");
  lot.SortByKey(1);
  EXPECT_EQ(LotText(lot), "3 456789 55 7777 KK");
  // Plays of equal keys end in the order the exchanges leave them, which the computer players' leads
  // follow: not the order they came in.
  Lot equalKeys = MakeLot({"55", "5", "3"});
  equalKeys.SortByKey(1);
  EXPECT_EQ(LotText(equalKeys), "3 5 55");
}

TEST(Lot, IsLowest) {
  const Lot singles = MakeLot({"9", "5"});
  EXPECT_FALSE(singles.IsLowest(1));
  EXPECT_TRUE(singles.IsLowest(2));
  const Lot mixed = MakeLot({"5", "99", "BR", "3333"});
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(mixed.IsLowest(i)) << i;  // different patterns never compare
}

class RankedLotsTest : public ::testing::Test {
 protected:
  // Inserts each lot and returns the list's lots, best first.
  std::vector<std::string> Ranked(const std::vector<std::vector<std::string>>& lots) {
    for (const auto& plays : lots)
      List.Insert(MakeLot(plays));
    std::vector<std::string> ranked;
    for (int i = 1; i <= List.Count(); ++i)
      ranked.push_back(LotText(List.Items(i)));
    return ranked;
  }

  RankedLots List;
};

TEST_F(RankedLotsTest, WholeHandsRankByRatingThenLowerTotalScore) {
  List.Mode = Ranking::Lead;
  EXPECT_EQ(Ranked({{"3", "4"}, {"5", "6"}, {"33"}, {"7", "4"}, {"3", "8"}}),
            (std::vector<std::string>{"33", "5 6", "4 7", "3 8", "3 4"}));
  EXPECT_EQ(List.TailScores(1), 75);
  EXPECT_EQ(List.TailScores(5), 35 + 34);
  EXPECT_EQ(List.HeadScores(1), 0);
}

TEST_F(RankedLotsTest, LotsEqualInEveryMeasureKeepTheirOrderOfArrival) {
  List.Mode = Ranking::Lead;
  EXPECT_EQ(Ranked({{"3", "6"}, {"4", "5"}}), (std::vector<std::string>{"3 6", "4 5"}));
}

TEST_F(RankedLotsTest, AnswersRankByAnsweringPlayThenHigherRest) {
  List.Mode = Ranking::Beat;
  EXPECT_EQ(
      Ranked({{"22", "3", "9"}, {"AA", "3", "9"}, {"AA", "4", "9"}, {"AA", "5", "4"}, {"AA", "J", "9"}}),
      (std::vector<std::string>{"AA 4 5", "AA 3 9", "AA 4 9", "AA 9 J", "22 3 9"}));
  EXPECT_EQ(List.HeadScores(1), 64);
  EXPECT_EQ(List.HeadScores(5), 63);
  EXPECT_EQ(List.TailScores(1), 34 + 33);
}

TEST_F(RankedLotsTest, ModesOtherThanOneAndTwoKeepArrivalOrderOnTies) {
  List.Mode = static_cast<Ranking>(3);
  EXPECT_EQ(Ranked({{"9", "8", "7"}, {"3", "4", "5"}, {"33"}}),
            (std::vector<std::string>{"33", "9 8 7", "3 4 5"}));
}

TEST_F(RankedLotsTest, AFullListRefusesLowerLotsAndDropsItsLast) {
  List.Mode = Ranking::Lead;
  Lot single = MakeLot({"3", "4"});
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(List.Insert(single));
  EXPECT_EQ(List.Count(), 100);
  EXPECT_FALSE(List.Insert(MakeLot({"3", "3"})));  // equal rating, higher total score
  EXPECT_FALSE(List.Insert(MakeLot({"3", "4"})));  // equal in every measure: after the last
  EXPECT_EQ(List.Count(), 100);
  EXPECT_TRUE(List.Insert(MakeLot({"5", "6"})));
  EXPECT_TRUE(List.Insert(MakeLot({"33"})));
  EXPECT_EQ(List.Count(), 100);
  EXPECT_EQ(LotText(List.Items(1)), "33");
  EXPECT_EQ(LotText(List.Items(2)), "5 6");
  EXPECT_EQ(LotText(List.Items(100)), "3 4");
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Mode, Ranking::Lead);
}

// The floor a full list of answers gives its search: lots of its last entry's rating are refused
// exactly when their answer scores below LeastHeadTaken.
TEST_F(RankedLotsTest, AFullListOfAnswersRefusesLowerAnswersOfItsLastRating) {
  List.Mode = Ranking::Beat;
  EXPECT_LT(List.LeastHeadTaken(), 0);
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(List.Insert(MakeLot({"9", "4"})));
  EXPECT_EQ(List.LeastWorthTaken(), 0);
  EXPECT_EQ(List.LeastHeadTaken(), 29);  // the score of the single 9
  EXPECT_FALSE(List.Insert(MakeLot({"T", "4"})));  // a lower answer of the last rating
  EXPECT_FALSE(List.Insert(MakeLot({"9", "5"})));  // the same answer, a lower rest
  EXPECT_TRUE(List.Insert(MakeLot({"9", "3"})));   // the same answer, a higher rest
  EXPECT_TRUE(List.Insert(MakeLot({"8", "K"})));   // a higher answer
  EXPECT_EQ(List.LeastHeadTaken(), 29);
  EXPECT_TRUE(List.Insert(MakeLot({"KK", "A"})));  // a higher rating, whatever its answer
  EXPECT_EQ(LotText(List.Items(1)), "KK A");
  List.Mode = Ranking::Lead;
  EXPECT_LT(List.LeastHeadTaken(), 0);  // whole hands have no answer
}

// AddPath ranks a reported path exactly as copying it into a lot and inserting it would.
TEST_F(RankedLotsTest, AddPathRanksLikeInsert) {
  for (Ranking mode : {Ranking::Lead, Ranking::Beat}) {
    RankedLots byPath;
    RankedLots byInsert;
    byPath.Mode = byInsert.Mode = mode;
    HandSplitter lot;
    lot.OnFound = [&](HandSplitter&, const LotPath& path, int) {
      byPath.AddPath(path);
      Lot copy;
      copy.AssignPath(path);
      byInsert.Insert(copy);
    };
    for (const char* hand : {"3344556677889TJQKA2", "33345556667778BR2"}) {
      byPath.Clear();
      byInsert.Clear();
      if (mode == Ranking::Lead) {
        lot.Decompose(Cards(hand));
      } else {
        lot.SearchBeating(Cards(hand), Cards("4"));
      }
      ASSERT_EQ(byPath.Count(), byInsert.Count());
      EXPECT_GT(byPath.Count(), 10);
      for (int i = 1; i <= byPath.Count(); ++i) {
        EXPECT_EQ(LotText(byPath.Items(i)), LotText(byInsert.Items(i))) << hand << " entry " << i;
        EXPECT_EQ(byPath.TailScores(i), byInsert.TailScores(i));
        EXPECT_EQ(byPath.HeadScores(i), byInsert.HeadScores(i));
      }
    }
  }
}

// Entries are reused: a path ranked into an entry that nobody read, then a lot inserted into the same
// entry, must each read in playing order, and reading an entry again changes nothing.
TEST_F(RankedLotsTest, ReusedEntriesReadInPlayingOrder) {
  RankedLots answers;
  answers.Mode = Ranking::Beat;
  HandSplitter lot;
  lot.OnFound = [&](HandSplitter&, const LotPath& path, int) {
    answers.AddPath(path);
    List.AddPath(path);
  };
  lot.SearchBeating(Cards("3344556677889TJQKA2"), Cards("4"));
  ASSERT_GT(answers.Count(), 10);
  const RankedLots& read = answers;
  const std::string first = LotText(read.Items(1));
  EXPECT_EQ(LotText(read.Items(1)), first);
  Lot sorted = answers.Items(1);
  sorted.SortByOrder(2);
  EXPECT_EQ(LotText(sorted), first);

  List.Clear();  // its entries were never read
  EXPECT_EQ(Ranked({{"9", "QQ", "3", "55"}}), std::vector<std::string>{"3 9 55 QQ"});
}

}  // namespace
}  // namespace landlord
