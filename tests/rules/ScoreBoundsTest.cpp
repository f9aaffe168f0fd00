// SPDX-License-Identifier: GPL-3.0-or-later
// The least score of a lot of a rest: a bound that no lot of the rows planned goes below, exact where
// the highest cards can each head a play of the least strength.
#include <gtest/gtest.h>

#include "RulesTestUtil.h"
#include "rules/PatternTable.h"
#include "rules/RankedLots.h"
#include "rules/ScoreBounds.h"

namespace landlord {
namespace {

using test::Cards;

class ScoreBoundsTest : public ::testing::Test {
 protected:
  ScoreBoundsTest() {
    for (int row = 1; row <= kPatternRows; ++row)
      Bounds.PlanRow(row, Types.Row(row).CardCount, RankedLots::StrengthScore(Types, row));
  }
  std::uint32_t Rows(std::initializer_list<int> rows) const {
    std::uint32_t set = 0;
    for (const int row : rows)
      set |= 1u << row;
    return set;
  }

  PatternTable Types;
  ScoreBounds Bounds;
};

TEST_F(ScoreBoundsTest, LeastScoreOfSplits) {
  const int singles = kSingleRow;
  const int pairs = Types.IndexOfCode(Pattern::FromText("020"));
  const int triples = Types.IndexOfCode(Pattern::FromText("030"));
  struct Case {
    const char* Rest;
    std::uint32_t Rows;
    int Plays;
    int Least;
  };
  const Case cases[] = {
      // Weakness is 16 less the value: 13 for a 5, 15 for a 3.
      // Three pairs (strength 3 each) and the weaknesses of 5, 5 and 4: the lot 33 44 55 scores 222.
      {"334455", Rows({pairs, singles}), 3, 3 * 60 + 13 + 13 + 14},
      // Four plays of six cards: two pairs and two singles at the least.
      {"334455", Rows({pairs, singles}), 4, 2 * 60 + 2 * 20 + 13 + 13 + 14 + 14},
      // Every card a single card: the score of the lot itself.
      {"3579", Rows({singles}), 4, 4 * 20 + 15 + 13 + 11 + 9},
      // A triple (strength 5) and a single card, headed by the 5 and a 3: 333 5 scores 148.
      {"3335", Rows({triples, singles}), 2, 100 + 20 + 13 + 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Bounds.Least(Cards(c.Rest), c.Rows, c.Plays), c.Least) << c.Rest << " in " << c.Plays;
}

TEST_F(ScoreBoundsTest, NoSplitIntoThatManyPlays) {
  const int pairs = Types.IndexOfCode(Pattern::FromText("020"));
  EXPECT_EQ(Bounds.Least(Cards("3344"), Rows({pairs}), 3), ScoreBounds::kNoSplit);  // pairs only
  EXPECT_EQ(Bounds.Least(Cards("345"), Rows({kSingleRow}), 4), ScoreBounds::kNoSplit);  // more plays than cards
  EXPECT_EQ(Bounds.Least(Cards("345"), Rows({kSingleRow}), -1), ScoreBounds::kNoSplit);
}

TEST_F(ScoreBoundsTest, ManyPlaysAreBoundByTheirWeaknessesAlone) {
  const CardTally rest = Cards("3456789TJQKA2");
  const int plays = rest.Total();
  ASSERT_GT(plays, ScoreBounds::kMostPlays);
  EXPECT_EQ(Bounds.Least(rest, Rows({kSingleRow}), plays), ScoreBounds::HighestWeaknesses(rest, plays));
}

}  // namespace
}  // namespace landlord
