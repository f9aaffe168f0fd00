// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands that drive the card rules: classify, compare and decompose.
//
// Each answers every input line (a bad one with "error: <reason>") and returns at the end of input;
// none takes options. The answer to one line is also available on its own, for tests and the fuzzer.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "rules/HandSplitter.h"
#include "rules/RankedLots.h"

namespace landlord::sim {

int RunClassify(std::istream& in, std::ostream& out, std::span<const std::string> args);
int RunCompare(std::istream& in, std::ostream& out, std::span<const std::string> args);
int RunDecompose(std::istream& in, std::ostream& out, std::span<const std::string> args);

// "<code> <key>" for a card set.
std::string ClassifyLine(std::string_view line);
// The Compare result 0..3 for "<table> <other> <allowbomb>".
std::string CompareLine(std::string_view line);

// Answers decompose lines; keeps one search and one ranked list for all of them.
class Decomposer {
 public:
  // The hand of a decompose line holds at most this many cards.
  static constexpr int kMaxHand = HandSplitter::kMaxHandCards;

  Decomposer();
  // "lead <hand>" or "beat <hand> <target>": the entry count, then one line per entry.
  void Answer(std::string_view line, std::ostream& out);

 private:
  void Write(std::ostream& out) const;

  HandSplitter Splitter;
  RankedLots Lots;
};

}  // namespace landlord::sim
