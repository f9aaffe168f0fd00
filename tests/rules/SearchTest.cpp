// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RulesTestUtil.h"

namespace landlord {
namespace {

using test::Cards;
using test::Text;
using Lots = std::vector<std::string>;

class SearchTest : public ::testing::Test {
 protected:
  Lots Decompose(const char* hand) {
    Recorder.Lots.clear();
    Splitter.Decompose(Cards(hand));
    EXPECT_TRUE(Splitter.Path().Empty());
    EXPECT_EQ(Splitter.PathWorth(), 0);
    return Recorder.Lots;
  }
  Lots Beating(const char* hand, const char* target) {
    Recorder.Lots.clear();
    Splitter.SearchBeating(Cards(hand), Cards(target));
    EXPECT_TRUE(Splitter.Path().Empty());
    EXPECT_EQ(Splitter.Found, !Recorder.Lots.empty());
    return Recorder.Lots;
  }

  HandSplitter Splitter;
  test::LotRecorder Recorder{Splitter};
};

// Below the top level a candidate lower than the previous one of its pattern is skipped; at the top
// level (nothing on the path) every candidate starts lots.
TEST_F(SearchTest, SkipsLowerCandidatesOnlyBelowTheTopLevel) {
  EXPECT_EQ(Decompose("34"), (Lots{"4 3", "3 4"}));
  EXPECT_EQ(Decompose("345"), (Lots{"5 4 3", "4 5 3", "3 5 4"}));
}

// A group row walks its candidates by count, the highest value first within a count: once the skip
// refuses one, the rest of that count is lower still, and the row goes on from the highest value of
// the next lower count, which may stand above the candidate walked before. Below KK (and below 77),
// the pair of the four is walked, the pair of the lower triple skipped, and then the higher pair.
TEST_F(SearchTest, AGroupRowGoesOnFromTheHighestValueOfALowerCount) {
  const Lots lots = Decompose("333444477KK");
  for (const char* lot : {"KK 77 44 33 44 3", "KK 77 44 44 33 3", "77 KK 44 33 44 3"})
    EXPECT_NE(std::find(lots.begin(), lots.end(), lot), lots.end()) << lot;
}

// Twos set aside first (three singles, a single and a pair, a triple), then the plain search, whose
// bound prunes what cannot beat the best worth found so far.
TEST_F(SearchTest, DecomposeSetsTwosAsideFirst) {
  EXPECT_EQ(Decompose("2223"), (Lots{"2 2 2 3", "2 22 3", "222 3", "3222", "222 3"}));
  EXPECT_EQ(Recorder.Worths, (std::vector<int>{0, 2, 4, 6, 4}));
  EXPECT_EQ(Decompose("223"), (Lots{"2 2 3", "22 3", "22 3", "2 2 3", "3 2 2"}));
}

TEST_F(SearchTest, DecomposeEndsWithTheRocketLots) {
  EXPECT_EQ(Decompose("BR"), (Lots{"R B", "B R", "BR"}));
  const Lots lots = Decompose("BR3");
  ASSERT_FALSE(lots.empty());
  EXPECT_EQ(lots.back(), "BR 3");
  EXPECT_EQ(std::count(lots.begin(), lots.end(), "BR 3"), 1);
  EXPECT_TRUE(Decompose("-").empty());
}

TEST_F(SearchTest, DecomposeFindsTheWholeRunOfPairs) {
  const Lots lots = Decompose("33445566");
  EXPECT_NE(std::find(lots.begin(), lots.end(), "33445566"), lots.end());
}

// The previous candidate persists across the rows of a level and is compared by its own pattern:
// the four triples found by "93E" are a "2D1", so the "2D1" planes on 345 that follow are lower.
TEST_F(SearchTest, PreviousCandidateCarriesAcrossRowsByItsOwnPattern) {
  const CardTally hand = Cards("33344455566689T");
  // Lots whose play number Play is a "2D1" on 345 with three single cards.
  auto planesOn345 = [](const Lots& lots, std::size_t play) {
    return std::count_if(lots.begin(), lots.end(), [play](const std::string& lot) {
      std::size_t at = 0;
      for (std::size_t k = 0; k < play; ++k)
        at = lot.find(' ', at) + 1;
      const std::string first = lot.substr(at, lot.find(' ', at) - at);
      return first.size() == 12 && first.starts_with("333444555") && first != "333444555666";
    });
  };
  Recorder.Lots.clear();
  Splitter.Reset();
  Splitter.Search(1, hand, nullptr);
  EXPECT_GT(planesOn345(Recorder.Lots, 0), 0);
  Recorder.Lots.clear();
  Splitter.Reset();
  Splitter.Push(Cards("2"));
  Splitter.Search(1, hand, nullptr);
  Splitter.Pop();
  ASSERT_FALSE(Recorder.Lots.empty());
  EXPECT_EQ(Recorder.Lots.front(), "2 333444555666 T 9 8");
  EXPECT_EQ(planesOn345(Recorder.Lots, 1), 0);
}

TEST_F(SearchTest, BestWorthRisesOnlyWithSearchCompletions) {
  Decompose("55");
  EXPECT_EQ(Splitter.BestWorth(), 2);
  EXPECT_EQ(Beating("55", "44"), (Lots{"55"}));
  EXPECT_EQ(Splitter.BestWorth(), 0);
  Splitter.OnFound = nullptr;
  Splitter.Decompose(Cards("55"));
  EXPECT_EQ(Splitter.BestWorth(), 0);  // nothing was reported
}

TEST_F(SearchTest, SearchOfTakenCardsAppendsToThePath) {
  Splitter.Reset();
  Splitter.Push(Cards("77"));
  Splitter.Search(1, Cards("7734"), &Splitter.Path().Items(1));
  // The path is not empty, so the lower single after the four is skipped.
  EXPECT_EQ(Recorder.Lots, (Lots{"77 4 3"}));
  EXPECT_EQ(Recorder.Worths, (std::vector<int>{2}));
}

// Same pattern first; bombs only when no such answer exists; the rocket only when neither does.
TEST_F(SearchTest, SearchBeatingAnswersInSteps) {
  auto startWith = [](const Lots& lots, const std::string& first) {
    return !lots.empty() && std::all_of(lots.begin(), lots.end(), [&](const std::string& lot) {
      return lot.substr(0, lot.find(' ')) == first;
    });
  };
  EXPECT_TRUE(startWith(Beating("225555", "AA"), "22"));
  EXPECT_TRUE(startWith(Beating("55553", "KK"), "5555"));
  EXPECT_TRUE(startWith(Beating("5555BR", "KK"), "5555"));
  EXPECT_TRUE(startWith(Beating("BR3", "KK"), "BR"));
  EXPECT_EQ(Beating("BR", "KK"), (Lots{"BR"}));
  EXPECT_EQ(Beating("5555", "333345"), (Lots{"5555"}));  // four with two singles: bombs only
  EXPECT_TRUE(startWith(Beating("5555BR", "4444"), "5555"));
  EXPECT_TRUE(Beating("5555BR", "7777").empty());  // only a higher bomb beats a bomb
  EXPECT_TRUE(Beating("5555BR", "BR").empty());
  EXPECT_TRUE(Beating("3", "4").empty());
}

TEST_F(SearchTest, SearchBeatingAnswerIsFollowedByTheLotsOfTheRest) {
  const Lots lots = Beating("AA345", "KK");
  EXPECT_EQ(lots, (Lots{"AA 5 4 3"}));  // the answer is on the path: lower singles are skipped
}

TEST(QuickQuestions, NoneBeats) {
  const struct {
    const char* Source;
    const char* Target;
    bool Expect;
  } cases[] = {
      {"3456", "7", true},    {"3458", "7", false},    {"7777", "55", false},
      {"BR", "2", false},     {"7777", "34567", true}, {"345678", "34567", false},
      {"2222BR", "BR", true}, {"AAA", "AA", true},     {"222", "AA", false},
  };
  HandSplitter lot;
  for (const auto& c : cases)
    EXPECT_EQ(lot.NoneBeats(Cards(c.Source), Cards(c.Target)), c.Expect) << c.Source;
}

TEST(QuickQuestions, LacksPattern) {
  const struct {
    const char* Source;
    const char* Target;
    bool Expect;
  } cases[] = {
      {"345", "7777", false}, {"345", "BR", false},    {"345", "99", true},
      {"33", "99", false},    {"3334", "55566", true}, {"333444", "555666", false},
  };
  HandSplitter lot;
  for (const auto& c : cases)
    EXPECT_EQ(lot.LacksPattern(Cards(c.Source), Cards(c.Target)), c.Expect) << c.Source;
}

// Both quick questions at once: whether Source forms the pattern at all, and the highest first value
// among its plays of the pattern ("" for none). A bomb or the rocket counts as formed, as
// LacksPattern has it; a triple with an attachment is not looked for past a four of a kind.
TEST(QuickQuestions, SupplyOf) {
  const struct {
    const char* Source;
    const char* Target;
    bool Forms;
    const char* Top;
  } cases[] = {
      {"3458", "7", true, "8"},         {"7777", "55", true, "7"},        {"BR", "2", true, "R"},
      {"345", "99", false, ""},         {"AAA", "AA", true, "A"},         {"3456789", "34567", true, "9"},
      {"7777", "34567", false, ""},     {"333444", "555666", true, "4"},  {"3334", "55566", false, ""},
      {"77776", "3334", false, ""},     {"345", "7777", true, ""},        {"7777", "3333", true, "7"},
      {"2222BR", "BR", true, ""},       {"3456", "34", false, ""},        {"9TJQKA2", "34567", true, "A"},
      {"JQKA2", "34567", false, ""},    {"3344556677", "334455", true, "7"},
  };
  HandSplitter lot;
  for (const auto& c : cases) {
    const PatternSupply supply = lot.SupplyOf(Cards(c.Source), Cards(c.Target));
    EXPECT_EQ(supply.Forms, c.Forms) << c.Source << " " << c.Target;
    EXPECT_EQ(supply.Top, *c.Top == 0 ? 0 : Cards(c.Top).ValueAt(1)) << c.Source << " " << c.Target;
  }
}

// SupplyOf agrees with LacksPattern and NoneBeats for random hands and the plays of many lots, of
// every pattern the lot search makes, with the odd play of no pattern, an empty one, and ones that let
// a bomb beat any pattern.
TEST(QuickQuestions, SupplyOfAgreesWithTheQuestions) {
  std::mt19937 random(20261219);
  std::vector<int> deck = test::DeckValues();
  const auto randomHand = [&](int size) {
    std::shuffle(deck.begin(), deck.end(), random);
    CardTally hand;
    for (int k = 0; k < size; ++k)
      hand.AddCard(deck[k]);
    return hand;
  };
  HandSplitter splitter;
  test::LotRecorder recorder{splitter};
  for (int i = 0; i < 6; ++i)
    splitter.Decompose(randomHand(20));
  for (const char* hand : {"333444555666789TJQKA", "33445566778899TTJJQQ", "333444555789TJQKA2BR"})
    splitter.Decompose(Cards(hand));
  std::vector<CardTally> targets = {Cards("-"), Cards("34"), Cards("3459")};
  for (const std::string& text : recorder.Lots) {
    std::size_t from = 0;
    while (from < text.size()) {
      const std::size_t to = std::min(text.find(' ', from), text.size());
      targets.push_back(Cards(text.substr(from, to - from)));
      from = to + 1;
    }
  }
  for (std::size_t t = 0; t < targets.size(); t += 7)
    targets[t].AllowBomb = true;
  ASSERT_GT(targets.size(), 1000u);
  HandSplitter lot;
  int formed = 0;
  for (int i = 0; i < 150; ++i) {
    const CardTally source = randomHand(1 + static_cast<int>(random() % 20));
    for (const CardTally& target : targets) {
      const PatternSupply supply = lot.SupplyOf(source, target);
      ASSERT_EQ(supply.Forms, !lot.LacksPattern(source, target)) << Text(source) << " " << Text(target);
      ASSERT_EQ(target.ValueAt(1) >= supply.Top, lot.NoneBeats(source, target)) << Text(source) << " " << Text(target);
      if (supply.Forms) ++formed;
    }
  }
  // Enough of the questions must have had candidates for the agreement to mean anything.
  EXPECT_GT(formed, 10000);
}

TEST(QuickQuestions, AllHigh) {
  EXPECT_TRUE(HandSplitter::AllHigh(Cards("-")));
  EXPECT_TRUE(HandSplitter::AllHigh(Cards("22BR")));
  EXPECT_FALSE(HandSplitter::AllHigh(Cards("A2")));
}

}  // namespace
}  // namespace landlord
