// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim hint: the answer's shape, following and leading, and the refused lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/HintCommand.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

std::string Answers(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(RunHint(in, out, {}), kExitOk);
  return out.str();
}

TEST(HintCommand, AnswersCountThenPlays) {
  EXPECT_EQ(Answers("5666689BR 4\n"), "8\n5\n6\n8\n9\nB\nR\n6666\nBR\n");
  EXPECT_EQ(Answers("3456 22\n33 BR\n"), "0\n0\n");
  EXPECT_EQ(Answers("3 -\n"), "1\n3\n");
}

// Leading, every card of the hand is in one of the plays offered, and the first is a whole pattern.
TEST(HintCommand, LeadingOffersTheSplit) {
  const std::string answer = Answers("33344458KKA2BR -\n");
  std::istringstream lines(answer);
  int count = 0;
  lines >> count;
  ASSERT_GE(count, 2);
  std::string all;
  for (std::string play; lines >> play;)
    all += play;
  for (const char c : std::string("33344458KKA2BR"))
    EXPECT_NE(all.find(c), std::string::npos) << c;
}

TEST(HintCommand, RefusesBadLines) {
  for (const char* line :
       {"", "33", "33 4 5", "3X 4", "- 4", "33 34", "33333 4", "3333 33", "3456789TJQKA2222BRT34 5"}) {
    const std::string answer = Answers(std::string(line) + "\n");
    EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
    EXPECT_EQ(answer.find('\n'), answer.size() - 1) << line;
  }
}

TEST(HintCommand, TakesNoArguments) {
  std::istringstream in;
  std::ostringstream out;
  const std::vector<std::string> args = {"--seed"};
  EXPECT_THROW(RunHint(in, out, args), UsageError);
}

}  // namespace
}  // namespace landlord::sim
