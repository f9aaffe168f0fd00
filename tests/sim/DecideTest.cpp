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

// A line holds seven fields parted by spaces: the seat to move, the landlord, the owner of the
// table, the play on the table and the hands of seats 1, 2 and 3, with "-" for no cards.
struct LineCase {
  // Becomes the suffix of the generated test's name, so it must be unique within its list and hold
  // no spaces or punctuation.
  const char* Name;
  const char* Line;
  const char* Answer;  // the whole answer, or a part of an error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; without it a failure would show the struct's raw bytes.
void PrintTo(const LineCase& line, std::ostream* os) {
  *os << '"' << line.Line << '"';
}

class DecideErrorTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(DecideErrorTest, NamesTheFault) {
  Decider decider;
  const std::string answer = decider.Answer(GetParam().Line);
  EXPECT_THAT(answer, StartsWith("error: "));
  // Matching a part leaves room for details in the message, such as how many fields were found.
  EXPECT_THAT(answer, HasSubstr(GetParam().Answer));
}

// Card limits count the table along with the hands: "22" on the table and "222" in seat 2 make
// five twos. The hand over twenty has five fours of a kind and an eight, 21 cards.
INSTANTIATE_TEST_SUITE_P(
    Lines, DecideErrorTest,
    ::testing::Values(LineCase{"Empty", "", "missing fields"},
                      LineCase{"TooFew", "1 1 1 - 3 4", "missing fields"},
                      LineCase{"TooMany", "1 1 1 - 3 4 5 6", "extra fields"},
                      LineCase{"SeatOutOfRange", "4 1 1 - 3 4 5", "seat must be 1, 2 or 3"},
                      LineCase{"LandlordOutOfRange", "1 0 1 - 3 4 5", "landlord must be 1, 2 or 3"},
                      LineCase{"OwnerNotANumber", "1 1 x 3 4 5 6", "owner must be 1, 2 or 3"},
                      LineCase{"UnknownCard", "1 1 1 - 3Z 4 5", "unknown card"},
                      LineCase{"HandOverTwenty", "1 1 1 - 333344445555666677778 9 T", "more than 20 cards"},
                      LineCase{"MoreThanTheDeck", "1 1 1 - 33 33 3", "more '3'"},
                      LineCase{"TableCardsCounted", "2 1 1 22 3 222 4", "more '2'"},
                      LineCase{"JokerTwice", "1 1 1 - B B 3", "more 'B'"},
                      LineCase{"EmptyHandToMove", "1 1 1 - - 4 5", "the seat to move has no cards"},
                      LineCase{"NextHandEmpty", "1 1 2 3 4 - 5", "seat 2 has no cards: the round is over"},
                      LineCase{"OwnerHandEmpty", "1 2 3 3 4 5 -", "seat 3 has no cards: the round is over"},
                      LineCase{"LeadOwnedByAnother", "1 1 2 - 3 4 5", "owns the table itself"},
                      LineCase{"FollowsItself", "1 1 1 3 4 5 6", "does not follow its own play"},
                      LineCase{"TableNoPattern", "1 1 2 35 4 6 7", "not a pattern"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

class DecidePositionTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(DecidePositionTest, PlaysTheForcedAnswer) {
  Decider decider;
  EXPECT_EQ(decider.Answer(GetParam().Line), GetParam().Answer);
}

// Each mover either can beat nothing, as 34 against a two, or can empty its hand in one play, as
// 2222 over KK.
INSTANTIATE_TEST_SUITE_P(Positions, DecidePositionTest,
                         ::testing::Values(LineCase{"RocketOnTheTable", "2 1 1 BR 3 45 67", "pass"},
                                           LineCase{"NothingBeatsTheTable", "2 1 1 2 5 34 67", "pass"},
                                           LineCase{"HigherWholeHandGoesOut", "1 1 2 3 4 56 789", "4"},
                                           LineCase{"WholeHandLead", "1 1 1 - 345678 9 T", "345678"},
                                           LineCase{"BombAsTheWholeHand", "3 1 1 KK 3 4 2222", "2222"},
                                           LineCase{"RocketAsTheWholeHand", "3 1 2 22 3 4 BR", "BR"}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// Every line gets its answer, and a bad one does not disturb the next.
TEST(DecideTest, AnswersLineByLine) {
  Decider decider;
  EXPECT_EQ(decider.Answer("1 1 1 - 345678 9 T"), "345678");
  // Six fields only: the third hand is missing.
  EXPECT_THAT(decider.Answer("1 1 1 - 345678 9"), StartsWith("error: "));
  EXPECT_EQ(decider.Answer("2 1 1 BR 3 45 67"), "pass");
  // Repeats the first line on the same Decider, so anything left over from the error or the pass
  // would show.
  EXPECT_EQ(decider.Answer("1 1 1 - 345678 9 T"), "345678");

  // The carriage return must not reach the last hand, and the blank line still gets an answer,
  // keeping output lines in step with input. The error leaves the return value at 0.
  std::istringstream in("1 1 1 - 345678 9 T\r\n\n2 1 1 2 5 34 67\n");
  std::ostringstream out;
  EXPECT_EQ(RunDecide(in, out, {}), 0);
  EXPECT_EQ(out.str(), "345678\nerror: missing fields: expected 7, got 0\npass\n");
}

TEST(DecideTest, PositionLinesReadBack) {
  DecidePosition position;
  std::string error;
  // Runs of spaces separate fields just as one does; writing back puts single spaces.
  ASSERT_TRUE(ParseDecideLine("2  3 1  99   TTJJQ 4 BR", position, error)) << error;
  EXPECT_EQ(DecideLine(position), "2 3 1 99 TTJJQ 4 BR");
}

}  // namespace
}  // namespace landlord::sim
