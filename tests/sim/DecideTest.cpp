// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim decide: bad lines and a few positions whose answer is forced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "sim/Decide.h"

namespace landlord::sim {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct TLineCase {
  const char* Name;
  const char* Line;
  const char* Answer;  // the whole answer, or a part of an error
};

void PrintTo(const TLineCase& line, std::ostream* os) {
  *os << '"' << line.Line << '"';
}

class DecideErrorTest : public ::testing::TestWithParam<TLineCase> {};

TEST_P(DecideErrorTest, NamesTheFault) {
  TDecider decider;
  const std::string answer = decider.Answer(GetParam().Line);
  EXPECT_THAT(answer, StartsWith("error: "));
  EXPECT_THAT(answer, HasSubstr(GetParam().Answer));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DecideErrorTest,
    ::testing::Values(TLineCase{"Empty", "", "missing fields"},
                      TLineCase{"TooFew", "1 1 1 - 3 4", "missing fields"},
                      TLineCase{"TooMany", "1 1 1 - 3 4 5 6", "extra fields"},
                      TLineCase{"SeatOutOfRange", "4 1 1 - 3 4 5", "seat must be 1, 2 or 3"},
                      TLineCase{"LandlordOutOfRange", "1 0 1 - 3 4 5", "landlord must be 1, 2 or 3"},
                      TLineCase{"OwnerNotANumber", "1 1 x 3 4 5 6", "owner must be 1, 2 or 3"},
                      TLineCase{"UnknownCard", "1 1 1 - 3Z 4 5", "unknown card"},
                      TLineCase{"HandOverTwenty", "1 1 1 - 333344445555666677778 9 T", "more than 20 cards"},
                      TLineCase{"MoreThanTheDeck", "1 1 1 - 33 33 3", "more '3'"},
                      TLineCase{"TableCardsCounted", "2 1 1 22 3 222 4", "more '2'"},
                      TLineCase{"JokerTwice", "1 1 1 - B B 3", "more 'B'"},
                      TLineCase{"EmptyHandToMove", "1 1 1 - - 4 5", "the seat to move has no cards"},
                      TLineCase{"NextHandEmpty", "1 1 2 3 4 - 5", "seat 2 has no cards: the round is over"},
                      TLineCase{"OwnerHandEmpty", "1 2 3 3 4 5 -", "seat 3 has no cards: the round is over"},
                      TLineCase{"LeadOwnedByAnother", "1 1 2 - 3 4 5", "owns the table itself"},
                      TLineCase{"FollowsItself", "1 1 1 3 4 5 6", "does not follow its own play"},
                      TLineCase{"TableNoPattern", "1 1 2 35 4 6 7", "not a pattern"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

class DecidePositionTest : public ::testing::TestWithParam<TLineCase> {};

TEST_P(DecidePositionTest, PlaysTheForcedAnswer) {
  TDecider decider;
  EXPECT_EQ(decider.Answer(GetParam().Line), GetParam().Answer);
}

INSTANTIATE_TEST_SUITE_P(Positions, DecidePositionTest,
                         ::testing::Values(TLineCase{"RocketOnTheTable", "2 1 1 BR 3 45 67", "pass"},
                                           TLineCase{"NothingBeatsTheTable", "2 1 1 2 5 34 67", "pass"},
                                           TLineCase{"HigherWholeHandGoesOut", "1 1 2 3 4 56 789", "4"},
                                           TLineCase{"WholeHandLead", "1 1 1 - 345678 9 T", "345678"},
                                           TLineCase{"BombAsTheWholeHand", "3 1 1 KK 3 4 2222", "2222"},
                                           TLineCase{"RocketAsTheWholeHand", "3 1 2 22 3 4 BR", "BR"}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// Every line gets its answer, and a bad one does not disturb the next.
TEST(DecideTest, AnswersLineByLine) {
  TDecider decider;
  EXPECT_EQ(decider.Answer("1 1 1 - 345678 9 T"), "345678");
  EXPECT_THAT(decider.Answer("1 1 1 - 345678 9"), StartsWith("error: "));
  EXPECT_EQ(decider.Answer("2 1 1 BR 3 45 67"), "pass");
  EXPECT_EQ(decider.Answer("1 1 1 - 345678 9 T"), "345678");

  std::istringstream in("1 1 1 - 345678 9 T\r\n\n2 1 1 2 5 34 67\n");
  std::ostringstream out;
  EXPECT_EQ(RunDecide(in, out, {}), 0);
  EXPECT_EQ(out.str(), "345678\nerror: missing fields: expected 7, got 0\npass\n");
}

TEST(DecideTest, PositionLinesReadBack) {
  TDecidePosition position;
  std::string error;
  ASSERT_TRUE(ParseDecideLine("2  3 1  99   TTJJQ 4 BR", position, error)) << error;
  EXPECT_EQ(DecideLine(position), "2 3 1 99 TTJJQ 4 BR");
}

}  // namespace
}  // namespace landlord::sim
