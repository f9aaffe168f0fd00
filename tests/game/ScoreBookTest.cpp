// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a round and the rows of the score table.
#include <gtest/gtest.h>

#include <climits>

#include "game/ScoreBook.h"

namespace landlord::test {
namespace {

// Checks how a finished round turns into points and how rounds add up in the score table. The
// points tests hand an outcome straight to RoundPoints without a book, while the table tests pass
// outcomes to Record and read back cells and totals. Totals run on from round to round, so the
// order of the Record calls decides the expected rows. The names begin with an empty entry so that
// seats 1 to 3 index them directly.
const SeatNameList kNames{"", "乐乐", "笨笨", "玩家"};

// The multiple already holds the doubling for bombs, but not the spring's, which the scoring adds
// itself.
RoundOutcome Outcome(int winner, int landSeat, int multiple, int bombs, bool spring) {
  RoundOutcome outcome;
  outcome.Winner = winner;
  outcome.LandSeat = landSeat;
  outcome.Multiple = multiple;
  outcome.BombCount = bombs;
  outcome.OnlyLandPlayed = spring;
  outcome.LandlordName = kNames[landSeat];
  return outcome;
}

struct PointsCase {
  const char* Name;
  RoundOutcome Round;
  std::array<int, 3> Points;
};

void PrintTo(const PointsCase& round, std::ostream* os) {
  const RoundOutcome& r = round.Round;
  *os << "winner " << r.Winner << ", landlord " << r.LandSeat << ", multiple " << r.Multiple << ", bombs "
      << r.BombCount << (r.OnlyLandPlayed ? ", spring" : "");
}

class RoundPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(RoundPointsTest, LandlordGetsTwiceWhatEachFarmerPays) {
  const PointsCase& round = GetParam();
  const std::array<int, 3> points = ScoreBook::RoundPoints(round.Round);
  EXPECT_EQ(points, round.Points);
  // In the wrapping case the landlord's INT_MIN is added first, so the partial sums stay within
  // int.
  EXPECT_EQ(points[0] + points[1] + points[2], 0);
}

// A farmer's share is 3 times the multiple, doubled for a spring: SpringWithBomb gives 3 * 2 * 2 =
// 12, and the landlord gets 24.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundPointsTest,
    ::testing::Values(PointsCase{"LandlordWins", Outcome(2, 2, 1, 0, false), {-3, 6, -3}},
                      PointsCase{"LandlordLoses", Outcome(1, 3, 1, 0, false), {3, 3, -6}},
                      PointsCase{"FarmerPartnerWins", Outcome(2, 3, 1, 0, false), {3, 3, -6}},
                      PointsCase{"SpringWithBomb", Outcome(1, 1, 2, 1, true), {24, -12, -12}},
                      PointsCase{"BombAndRocket", Outcome(3, 1, 4, 2, false), {-24, 12, 12}},
                      // Stakes beyond 32 bits wrap as the game's integers do.
                      PointsCase{"Wraps", Outcome(1, 1, 1 << 29, 29, true), {INT_MIN, 1 << 30, 1 << 30}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(ScoreBookTest, RowsHoldRunningTotals) {
  ScoreBook book;
  book.Record(Outcome(3, 3, 1, 0, false), kNames);
  book.Record(Outcome(1, 3, 4, 2, false), kNames);
  book.Record(Outcome(2, 1, 1, 0, false), kNames);

  ASSERT_EQ(book.RecordCount(), 3);
  // The second round is worth 12 to a farmer, so -3 becomes 9 and the landlord's 6 becomes -18. A
  // round without bombs leaves its last cell empty.
  const std::vector<std::vector<std::string>> grid{
      {"", "乐乐", "笨笨", "玩家", "地主", "炸弹数"},
      {"第1局", "-3", "-3", "6", "玩家", ""},
      {"第2局", "9", "9", "-18", "玩家", "2"},
      {"第3局", "3", "12", "-15", "乐乐", ""},
  };
  for (int row = 0; row <= 3; ++row)
    for (int column = 0; column < kScoreColumns; ++column)
      EXPECT_EQ(book.CellText(row, column), grid[row][column]) << row << "," << column;
  EXPECT_EQ(book.Total(2), 12);
}

// New game empties the table; the old totals go only when the new game's first round is recorded.
TEST(ScoreBookTest, NewGameStartsAFreshTable) {
  ScoreBook book;
  book.Record(Outcome(3, 3, 2, 1, true), kNames);
  book.NewGame();
  EXPECT_EQ(book.RecordCount(), 0);
  EXPECT_EQ(book.Total(3), 24);

  book.Record(Outcome(1, 3, 1, 0, false), kNames);
  ASSERT_EQ(book.RecordCount(), 1);
  EXPECT_EQ(book.CellText(1, 0), "第1局");
  // Had the old totals been carried on, seat 3 would show 24 - 6 = 18.
  EXPECT_EQ(book.LastRow().Totals, (std::array<int, 3>{3, 3, -6}));
}

}  // namespace
}  // namespace landlord::test
