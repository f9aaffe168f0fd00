// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "sim/LineReader.h"
#include "sim/RulesCommands.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Runs the classify, compare and decompose commands over in-memory streams and checks the exact
// text they answer, then tests the line reading and field splitting. Some tests call ClassifyLine
// or CompareLine for a single line, while others go through Answers, which feeds a whole input to
// a command and returns all its output. Answers also expects kExitOk every time, so a bad input
// line must show up as an error line in the output and not as a failed run. The closing tests push
// lines past kMaxLineLength, the longest of them generated block by block by a stream buffer.
std::string Answers(SubcommandFunction command, const std::string& input,
                    std::vector<std::string> args = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  EXPECT_EQ(command(in, out, args), kExitOk);
  return out.str();
}

bool IsError(const std::string& answer) {
  return answer.rfind("error: ", 0) == 0;
}

TEST(Classify, AnswersCodeAndKeyCard) {
  // Card order and outer blanks don't matter: 57757 is keyed by its three 7s, and JQKA2 and 2AKQJ
  // get the same answer. Cards that form no pattern answer "-" for the code but still name a key
  // card.
  const struct {
    const char* Line;
    const char* Answer;
  } cases[] = {
      {"57757", "132 7"},        {"BR", "999 B"},  {"TJQKA", "91F T"},  {"JQKA2", "- J"},    {"-", "- -"},
      {"555666777888", "2D1 6"}, {"2AKQJ", "- J"}, {"  33  ", "020 3"}, {"555567", "411 5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyLine(c.Line), c.Answer) << c.Line;
}

TEST(Compare, AnswersTheResultWithTheTableAsThePlayToBeat) {
  // The last field can change the result: BR with 7777 answers 3 when it is 1 and 0 when it is 0.
  const struct {
    const char* Line;
    const char* Answer;
  } cases[] = {
      {"7777 9999 0", "2"}, {"BR 7777 1", "3"}, {"BR 7777 0", "0"}, {"55 7777 1", "2"},
      {"- 34 0", "2"},      {"66 55 0", "3"},   {"55 55 1", "1"},   {"34567 345678 1", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareLine(c.Line), c.Answer) << c.Line;
}

TEST(RulesCommands, BadLinesGetAnErrorAndTheRestIsAnswered) {
  const char* classifyBad[] = {"", "3x", "33333", "BB", "33 44", "\xff\x01"};
  for (const char* line : classifyBad)
    EXPECT_TRUE(IsError(ClassifyLine(line))) << line;
  const char* compareBad[] = {"33 44", "33 44 2", "33 44 1 1", "3z 44 0", "33 RR 0", ""};
  for (const char* line : compareBad)
    EXPECT_TRUE(IsError(CompareLine(line))) << line;
  // The CR before the newline is dropped before parsing, so it doesn't appear in the quoted "xyz",
  // and the line after the bad one is still answered.
  EXPECT_EQ(Answers(RunClassify, "3\nxyz\r\n44\r\n"),
            "010 3\nerror: unknown card character 'x' in \"xyz\"\n020 4\n");
  // An unprintable byte is written as an escape both where it is named and in the quoted line.
  EXPECT_EQ(ClassifyLine("3\x01"), "error: unknown card character '\\x01' in \"3\\x01\"");
}

TEST(Decompose, LeadAndBeatListTheRankedEntries) {
  // Each answer is a count followed by that many entries. Equal entries are not merged, as lead 34
  // shows, and a bare 0 means there are none.
  EXPECT_EQ(Answers(RunDecompose, "lead 34\nbeat 225555 AA\nbeat 3456 BR\nlead -\n"),
            "2\n"
            "1 69 0 3 4\n"
            "1 69 0 3 4\n"
            "3\n"
            "9 813 63 22 5555\n"
            "7 146 63 22 5 555\n"
            "7 146 63 22 55 55\n"
            "0\n"
            "0\n");
}

TEST(Decompose, BadLines) {
  const char* bad[] = {
      "lead",
      "lead 33 44",
      "beat 33",
      "beat 33 44 55",
      "fold 33",
      "",
      "lead 33x",
      "beat 33 4R4R",
      "lead 333344445555666677778",  // 21 cards
  };
  for (const char* line : bad) {
    const std::string answer = Answers(RunDecompose, std::string(line) + "\n");
    EXPECT_TRUE(IsError(answer)) << line << ": " << answer;
    // The first newline is also the last character, so a bad line can't shift later answers.
    EXPECT_EQ(answer.find('\n'), answer.size() - 1) << line;  // one line
  }
  // Comparing two characters is enough to tell an entry count from an error.
  EXPECT_EQ(Answers(RunDecompose, "lead 33334444555566667777\n").substr(0, 2), "10");  // 20 cards is fine
  EXPECT_EQ(Answers(RunDecompose, "fold\nlead 3\n"),
            "error: expected lead or beat, got \"fold\"\n1\n1 35 0 3\n");
}

TEST(RulesCommands, OptionsAreUsageErrors) {
  for (SubcommandFunction command : {RunClassify, RunCompare, RunDecompose}) {
    std::istringstream in;
    std::ostringstream out;
    const std::vector<std::string> args{"--fast"};
    EXPECT_THROW(command(in, out, args), UsageError);
  }
}

TEST(LineReader, SplitsOnBlanksAndCountsFields) {
  EXPECT_EQ(SplitFields(" lead\t33  44 "), (std::vector<std::string_view>{"lead", "33", "44"}));
  EXPECT_TRUE(SplitFields("   ").empty());
  EXPECT_EQ(FieldCountError(SplitFields("a b"), 2), "");
  EXPECT_EQ(FieldCountError(SplitFields("a"), 2), "missing fields: expected 2, got 1");
  EXPECT_EQ(FieldCountError(SplitFields("a b c"), 2), "extra fields: expected 2, got 3");
  // Quoted text is cut after 24 characters, with the dots inside the quotes.
  EXPECT_EQ(Quoted(std::string(30, '3')), "\"" + std::string(24, '3') + "...\"");
}

// Serves one line of Length copies of Fill, then "\n3\n", without ever holding the long line.
class LongLineBuffer final : public std::streambuf {
 public:
  LongLineBuffer(std::size_t length, char fill) : Left(length) { Block.fill(fill); }

 protected:
  // Called whenever the served block is used up. A length of 5000 gives 4096 characters, then 904,
  // then the tail; after that neither branch refills, the pointers meet and the stream ends.
  int_type underflow() override {
    if (Left == 0 && !TailServed) {
      TailServed = true;
      setg(Tail, Tail, Tail + 3);
    } else if (Left > 0) {
      const std::size_t count = std::min(Left, Block.size());
      Left -= count;
      setg(Block.data(), Block.data(), Block.data() + count);
    }
    return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
  }

 private:
  std::size_t Left;
  // Without this flag the tail would be served again forever, since Left stays 0.
  bool TailServed = false;
  std::array<char, 4096> Block;
  char Tail[3] = {'\n', '3', '\n'};
};

// A line of blanks and one card, Length characters in all.
std::string BlankLine(std::size_t length, std::string_view ending) {
  // The ending is not counted in length, which must be at least 1 because the subtraction is
  // unsigned.
  return std::string(length - 1, ' ') + "3" + std::string(ending);
}

TEST(LineReader, ALineOverTheLimitIsAnsweredAsTooLongAndTheNextOneAsUsual) {
  const struct {
    const char* Name;
    std::size_t Length;
    const char* Ending;
    const char* Answer;
  } cases[] = {
      {"at the limit", kMaxLineLength, "\n", "010 3\n"},
      {"at the limit, CR LF", kMaxLineLength, "\r\n", "010 3\n"},
      {"at the limit, last line", kMaxLineLength, "", "010 3\n"},
      {"one over", kMaxLineLength + 1, "\n", "error: line too long\n"},
      {"one over, CR LF", kMaxLineLength + 1, "\r\n", "error: line too long\n"},
      {"one over, last line", kMaxLineLength + 1, "", "error: line too long\n"},
  };
  for (const auto& c : cases) {
    const std::string input = "44\n" + BlankLine(c.Length, c.Ending);
    // A case without an ending must stay the last line; a following 5 would join it.
    const std::string more = *c.Ending ? "5\n" : "";
    EXPECT_EQ(Answers(RunClassify, input + more),
              "020 4\n" + std::string(c.Answer) + (*c.Ending ? "010 5\n" : ""))
        << c.Name;
  }
}

// However long the line, the reader holds no more of it than the limit.
TEST(LineReader, DropsALongLineWithoutHoldingIt) {
  constexpr std::size_t kLength = 64 * kMaxLineLength;
  LongLineBuffer source(kLength, '3');
  std::istream in(&source);
  LineReader reader(in);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_TRUE(reader.TooLong());
  EXPECT_EQ(line, "");
  // Capacity is checked because the line comes back empty, so its size would not show how much had
  // been stored.
  EXPECT_LE(line.capacity(), kMaxLineLength + 1);
  ASSERT_TRUE(reader.Next(line));
  EXPECT_FALSE(reader.TooLong());
  EXPECT_EQ(line, "3");
  EXPECT_FALSE(reader.Next(line));

  // The first buffer is spent, so the whole command needs a new one.
  LongLineBuffer again(kLength, '3');
  std::istream sameInput(&again);
  std::ostringstream out;
  EXPECT_EQ(RunClassify(sameInput, out, {}), kExitOk);
  EXPECT_EQ(out.str(), "error: line too long\n010 3\n");
}

}  // namespace
}  // namespace landlord::sim
