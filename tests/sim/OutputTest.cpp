// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written: the buffer keeps the reason, and every subcommand stops at the first
// answer or trace line it could not write instead of working on for nobody.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Decide.h"
#include "sim/OutputBuffer.h"
#include "sim/RulesCommands.h"
#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Takes Room bytes, then fails every write, as a full disk does.
class FillingBuffer final : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t room) : Room(room) {}
  std::string Taken;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || Taken.size() >= Room) return traits_type::eof();
    Taken += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t Room;
};

TEST(OutputBufferTest, KeepsTheReasonOfTheFirstFailedWrite) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    OutputBuffer buffer(full);
    std::ostream out(&buffer);
    out << "3 3 3\n";
    EXPECT_TRUE(out.good()) << "nothing is written before the buffer fills or is flushed";
    out.flush();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.Reason(), "No space left on device");
  }
  ::close(full);

  // A reader that went away, with SIGPIPE ignored: what was flushed before arrived, the rest fails.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  {
    OutputBuffer buffer(ends[1]);
    std::ostream out(&buffer);
    out << "first" << std::flush;
    char read[8] = {};
    EXPECT_EQ(::read(ends[0], read, sizeof read), 5);
    EXPECT_STREQ(read, "first");
    ::close(ends[0]);
    out << std::string(100 * 1024, '3');  // more than the buffer holds: written at once
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.Reason(), "Broken pipe");
    out.clear();
    out << 'x' << std::flush;
    EXPECT_TRUE(out.bad()) << "a failed buffer takes nothing more";
  }
  std::signal(SIGPIPE, previous);
  ::close(ends[1]);

  OutputBuffer unused(STDOUT_FILENO);
  EXPECT_FALSE(unused.Failed());
  EXPECT_EQ(unused.Reason(), "");
}

struct StopCase {
  const char* Name;
  SubcommandFunction Run;
  const char* Line;  // repeated as the input
};

class StopsAtTheFirstUnwrittenAnswer : public ::testing::TestWithParam<StopCase> {};

// Of a thousand lines only the first is read: its answer could not be written.
TEST_P(StopsAtTheFirstUnwrittenAnswer, ReadsNoFurther) {
  constexpr int kLines = 1000;
  std::string input;
  for (int i = 0; i < kLines; ++i)
    input += std::string(GetParam().Line) + "\n";
  std::istringstream in(input);
  FillingBuffer full(0);
  std::ostream out(&full);
  EXPECT_EQ(GetParam().Run(in, out, {}), kExitOutputFailed);
  int unread = 0;
  for (std::string line; std::getline(in, line);)
    ++unread;
  EXPECT_EQ(unread, kLines - 1);
}

INSTANTIATE_TEST_SUITE_P(Subcommands, StopsAtTheFirstUnwrittenAnswer,
                         ::testing::Values(StopCase{"Classify", RunClassify, "3334"},
                                           StopCase{"Compare", RunCompare, "33 44 1"},
                                           StopCase{"Decompose", RunDecompose, "lead 345678TTJJQQ"},
                                           StopCase{"Decide", RunDecide, "1 1 1 - 345678 9 T"},
                                           StopCase{"BadLines", RunClassify, "xyz"}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// A trace that fails in the first round gives the game up there, however many rounds were asked for.
TEST(SelfplayOutputTest, AFailedTraceEndsTheGame) {
  SelfplayOptions options;
  options.Seed = 1;
  options.Rounds = 50;
  options.Check = true;
  FillingBuffer full(200);
  std::ostream trace(&full);
  const SelfplayResult result = PlaySelfplay(options, &trace);
  EXPECT_TRUE(result.OutputFailed);
  EXPECT_LE(result.Rounds, 1);
  EXPECT_FALSE(result.Failed) << result.Failure;
  EXPECT_EQ(full.Taken.size(), 200u);

  std::istringstream in;
  FillingBuffer fuller(200);
  std::ostream out(&fuller);
  const std::vector<std::string> args{"--seed", "1", "--rounds", "50", "--trace"};
  EXPECT_EQ(RunSelfplay(in, out, args), kExitOutputFailed);
  EXPECT_EQ(fuller.Taken, full.Taken);

  // Without a trace only the summary is written, and its failure is the run's.
  FillingBuffer none(0);
  std::ostream summary(&none);
  const std::vector<std::string> quiet{"--seed", "1", "--rounds", "2"};
  EXPECT_EQ(RunSelfplay(in, summary, quiet), kExitOutputFailed);
}

}  // namespace
}  // namespace landlord::sim
