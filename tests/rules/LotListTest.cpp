// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestUtil.h"
#include "rules/LotList.h"

namespace landlord {
namespace {

using test::Cards;
using test::Lot;
using test::LotText;

// Checks how a lot of plays is rated, scored and sorted, and how a bounded list ranks such lots,
// best first. Ratings and scores of the plays feed the list's comparison, whose tie-breaks depend
// on Mode, so Mode is set before lots go in. Lots arrive either through Insert or as paths
// reported by a search, and both routes must give the same ranking. Plays and entries are counted
// from 1.
TEST(CardArrayList, Rating) {
  // The ratings here equal 1 + 2 * (cards - plays): eight cards in one play give 1 + 2 * 7 = 15,
  // eight single cards give 1, and 333 44 5 gives 1 + 2 * 3 = 7.
  EXPECT_EQ(Lot({"33445566"}).Rating(), 15);
  EXPECT_EQ(Lot({"3", "4", "5", "6", "7", "8", "9", "T"}).Rating(), 1);
  EXPECT_EQ(Lot({}).Rating(), 1);
  EXPECT_EQ(Lot({"333", "44", "5"}).Rating(), 7);
}

TEST(CardArrayList, ScoresAreTwentyTimesStrengthPlusWeakness) {
  // Weakness falls as the value rises, here 16 - value: a 3 scores 20 * 1 + 15 = 35, while 22
  // scores 20 * 3 + 3 = 63 and the lower AA scores 64.
  EXPECT_EQ(Lot({"3"}).ScoreFrom(1), 35);
  EXPECT_EQ(Lot({"3333"}).ScoreFrom(1), 815);
  EXPECT_EQ(Lot({"BR"}).ScoreFrom(1), 902);
  EXPECT_EQ(Lot({"22"}).ScoreFrom(1), 63);
  EXPECT_EQ(Lot({"AA"}).ScoreFrom(1), 64);
  // Four triples score as the "2D1" they classify as.
  EXPECT_EQ(Lot({"333444555666"}).ScoreFrom(1), 20 * 20 + 14);
  // ScoreBefore(i) sums the plays ahead of i and ScoreFrom(i) those from i on. An index past the
  // end gives the whole sum, 913, for the first and 0 for the second.
  const TCardArrayList lot = Lot({"22", "3", "3333"});
  EXPECT_EQ(lot.ScoreBefore(1), 0);
  EXPECT_EQ(lot.ScoreBefore(2), 63);
  EXPECT_EQ(lot.ScoreFrom(2), 35 + 815);
  EXPECT_EQ(lot.ScoreFrom(4), 0);
  EXPECT_EQ(lot.ScoreBefore(9), 63 + 35 + 815);
}

// From is the first position that may move; plays ahead of it stay put, as KK does in the last
// case.
TEST(CardArrayList, SortByOrderIsASelectionByExchange) {
  struct TCase {
    std::vector<std::string> Plays;
    int From;
    std::string Expect;
  };
  const TCase cases[] = {
      {{"BR", "3333", "555666777888", "34567", "556677", "33344456", "KKK4", "QQ", "9"},
       1,
       "9 QQ 4KKK 33344456 34567 556677 555666777888 3333 BR"},
      {{"9", "3", "77", "45678", "56789T"}, 1, "3 9 77 45678 56789T"},  // lower cards first
      // Equal order and weakness: the exchanges leave 3337 before 4445 (a stable sort would not).
      {{"4445", "3337", "9"}, 1, "9 3337 4445"},
      {{"KK", "9", "5"}, 2, "KK 5 9"},
  };
  for (const TCase& c : cases) {
    TCardArrayList lot = Lot(c.Plays);
    lot.SortByOrder(c.From);
    EXPECT_EQ(LotText(lot), c.Expect);
  }
}

TEST(CardArrayList, SortByKey) {
  TCardArrayList lot = Lot({"KK", "3", "7777", "55", "456789"});
  lot.SortByKey(2);
  // From position 2 on, the plays come out by their lowest card whatever their kind: 3, 4, 5, 7.
  // KK is outside the range and moves to the end only with the sort from 1.
  EXPECT_EQ(LotText(lot), "KK 3 456789 55 7777");
  lot.SortByKey(1);
  EXPECT_EQ(LotText(lot), "3 456789 55 7777 KK");
}

TEST(CardArrayList, IsLowest) {
  const TCardArrayList singles = Lot({"9", "5"});
  // The 5 is a lower play of the same pattern, so the 9 is not the lowest.
  EXPECT_FALSE(singles.IsLowest(1));
  EXPECT_TRUE(singles.IsLowest(2));
  const TCardArrayList mixed = Lot({"5", "99", "BR", "3333"});
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(mixed.IsLowest(i)) << i;  // different patterns never compare
}

class LotListTest : public ::testing::Test {
 protected:
  // Inserts each lot and returns the list's lots, best first.
  std::vector<std::string> Ranked(const std::vector<std::vector<std::string>>& lots) {
    // Lots add to whatever List already holds, and Mode has to be set before the call because it
    // decides where each one lands.
    for (const auto& plays : lots)
      List.Insert(Lot(plays));
    std::vector<std::string> ranked;
    for (int i = 1; i <= List.Count(); ++i)
      ranked.push_back(LotText(List.Items(i)));
    return ranked;
  }

  TCardLotList List;
};

TEST_F(LotListTest, WholeHandsRankByRatingThenLowerTotalScore) {
  List.Mode = 1;
  // 33 leads with rating 3 although its score of 75 is the highest. The others all rate 1: 5 6, 4
  // 7 and 3 8 each total 65 and keep their arrival order, and 3 4 comes last with 69.
  EXPECT_EQ(Ranked({{"3", "4"}, {"5", "6"}, {"33"}, {"7", "4"}, {"3", "8"}}),
            (std::vector<std::string>{"33", "5 6", "4 7", "3 8", "3 4"}));
  EXPECT_EQ(List.TailScores(1), 75);
  EXPECT_EQ(List.TailScores(5), 35 + 34);
  // A whole hand has no answering play to set apart, so its head score is 0 and the tail score
  // covers all plays.
  EXPECT_EQ(List.HeadScores(1), 0);
}

TEST_F(LotListTest, LotsEqualInEveryMeasureKeepTheirOrderOfArrival) {
  List.Mode = 1;
  // Both lots total 67 (35 + 32 and 34 + 33), so only arrival separates them.
  EXPECT_EQ(Ranked({{"3", "6"}, {"4", "5"}}), (std::vector<std::string>{"3 6", "4 5"}));
}

TEST_F(LotListTest, AnswersRankByAnsweringPlayThenHigherRest) {
  // In this mode the first play is the answer and stays in front, while the rest is sorted behind
  // it: AA 5 4 reads as AA 4 5. The ratings are equal, so AA with head score 64 beats 22 with 63,
  // and among the AA lots the rests rank by 67, 64, 63 and 56.
  List.Mode = 2;
  EXPECT_EQ(
      Ranked({{"22", "3", "9"}, {"AA", "3", "9"}, {"AA", "4", "9"}, {"AA", "5", "4"}, {"AA", "J", "9"}}),
      (std::vector<std::string>{"AA 4 5", "AA 3 9", "AA 4 9", "AA 9 J", "22 3 9"}));
  EXPECT_EQ(List.HeadScores(1), 64);
  EXPECT_EQ(List.HeadScores(5), 63);
  EXPECT_EQ(List.TailScores(1), 34 + 33);
}

TEST_F(LotListTest, ModesOtherThanOneAndTwoKeepArrivalOrderOnTies) {
  List.Mode = 3;
  // The plays inside a lot are not sorted here either: 9 8 7 reads as inserted. 33 still moves
  // ahead on its rating.
  EXPECT_EQ(Ranked({{"9", "8", "7"}, {"3", "4", "5"}, {"33"}}),
            (std::vector<std::string>{"33", "9 8 7", "3 4 5"}));
}

TEST_F(LotListTest, AFullListRefusesLowerLotsAndDropsItsLast) {
  List.Mode = 1;
  TCardArrayList single = Lot({"3", "4"});
  // Equal lots are not merged, so a hundred copies fill the list to its capacity.
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(List.Insert(single));
  EXPECT_EQ(List.Count(), 100);
  EXPECT_FALSE(List.Insert(Lot({"3", "3"})));  // equal rating, higher total score
  EXPECT_FALSE(List.Insert(Lot({"3", "4"})));  // equal in every measure: after the last
  EXPECT_EQ(List.Count(), 100);
  // The total of 65 is below the 69 of the stored lots, so this one enters and the last entry
  // drops out to keep the count at 100.
  EXPECT_TRUE(List.Insert(Lot({"5", "6"})));
  EXPECT_TRUE(List.Insert(Lot({"33"})));
  EXPECT_EQ(List.Count(), 100);
  EXPECT_EQ(LotText(List.Items(1)), "33");
  EXPECT_EQ(LotText(List.Items(2)), "5 6");
  EXPECT_EQ(LotText(List.Items(100)), "3 4");
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  // Clear empties the entries only; the ranking mode survives for the next search.
  EXPECT_EQ(List.Mode, 1);
}

// AddPath ranks a reported path exactly as copying it into a lot and inserting it would.
TEST_F(LotListTest, AddPathRanksLikeInsert) {
  for (int mode : {1, 2}) {
    TCardLotList byPath;
    TCardLotList byInsert;
    byPath.Mode = byInsert.Mode = mode;
    TCardLot lot;
    // Each reported path goes to both lists at once, so they see the same lots in the same order
    // and a difference can come only from how they were added.
    lot.OnFound = [&](TCardLot&, const TLotPath& path, int) {
      byPath.AddPath(path);
      TCardArrayList copy;
      copy.AssignPath(path);
      byInsert.Insert(copy);
    };
    for (const char* hand : {"3344556677889TJQKA2", "33345556667778BR2"}) {
      byPath.Clear();
      byInsert.Clear();
      // Mode 1 ranks leads and mode 2 answers, so the search has to match the mode of the lists.
      if (mode == 1) {
        lot.Decompose(Cards(hand));
      } else {
        lot.SearchBeating(Cards(hand), Cards("4"));
      }
      ASSERT_EQ(byPath.Count(), byInsert.Count());
      // Guards against an empty search, which would let the comparison below pass without checking
      // anything.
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
TEST_F(LotListTest, ReusedEntriesReadInPlayingOrder) {
  TCardLotList answers;
  answers.Mode = 2;
  TCardLot lot;
  lot.OnFound = [&](TCardLot&, const TLotPath& path, int) {
    answers.AddPath(path);
    List.AddPath(path);
  };
  lot.SearchBeating(Cards("3344556677889TJQKA2"), Cards("4"));
  ASSERT_GT(answers.Count(), 10);
  const TCardLotList& read = answers;
  const std::string first = LotText(read.Items(1));
  EXPECT_EQ(LotText(read.Items(1)), first);
  // Sorting a copy from position 2 leaves the answering play alone and must change nothing, since
  // the entry was already read in playing order.
  TCardArrayList sorted = answers.Items(1);
  sorted.SortByOrder(2);
  EXPECT_EQ(LotText(sorted), first);

  List.Clear();  // its entries were never read
  // List never had its Mode set, and the whole lot is sorted, first play included: 9 moves behind
  // 3.
  EXPECT_EQ(Ranked({{"9", "QQ", "3", "55"}}), std::vector<std::string>{"3 9 55 QQ"});
}

}  // namespace
}  // namespace landlord
