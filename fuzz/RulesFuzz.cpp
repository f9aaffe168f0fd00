// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes through landlord-sim's subcommands: the line reader and the rules
// subcommands, decide, and selfplay's options.
//
// The first byte picks the subcommand (its value mod 5: classify, compare, decompose, decide,
// selfplay) and, from 128 up, an output that takes only (byte mod 128) * 16 bytes and then fails, as
// a full disk does. The rest is the subcommand's standard input, or for selfplay its words as
// options; a game is cut to kMaxRounds rounds, seeded (0 when no seed is given, so that every run
// replays), traced and checked. No input may crash, hang or trip a sanitizer; every line is answered
// while the output takes it, a failed output is reported as such, and a checked game finds no fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Decide.h"
#include "sim/RulesCommands.h"
#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace {

using namespace landlord::sim;

constexpr int kMaxRounds = 2;
constexpr std::uint8_t kFailingOutput = 128;
constexpr std::size_t kRoomStep = 16;

// Takes every byte, or when Limited only Room bytes and then fails every write.
class FuzzOutput final : public std::streambuf {
 public:
  FuzzOutput(bool limited, std::size_t room) : Limited(limited), Room(room) {}
  std::string Taken;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (Limited && Taken.size() >= Room) return traits_type::eof();
    Taken += traits_type::to_char_type(c);
    return c;
  }

 private:
  bool Limited;
  std::size_t Room;
};

std::size_t LineCount(const std::string& text) {
  const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

void Selfplay(const std::string& words, std::ostream& out, bool limited) {
  std::vector<std::string> args;
  std::istringstream split(words);
  for (std::string word; split >> word;)
    args.push_back(word);
  SelfplayOptions options;
  try {
    options = ParseSelfplayOptions(args);
  } catch (const UsageError&) {
    return;
  }
  options.Rounds = std::min(options.Rounds, kMaxRounds);
  options.Seed = options.Seed.value_or(0);
  options.Check = true;
  const SelfplayResult result = PlaySelfplay(options, options.Trace ? &out : nullptr);
  if (result.Failed) __builtin_trap();
  if (result.OutputFailed != (limited && options.Trace && !out.good())) __builtin_trap();
  if (!result.OutputFailed && result.Rounds != options.Rounds) __builtin_trap();
  out << SummaryLine(result) << '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr SubcommandFunction kCommands[] = {RunClassify, RunCompare, RunDecompose, RunDecide};
  const std::size_t pick = data[0] % 5;
  const bool limited = data[0] >= kFailingOutput;
  FuzzOutput output(limited, (data[0] % kFailingOutput) * kRoomStep);
  std::ostream out(&output);
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  if (pick == 4) {
    Selfplay(input, out, limited);
    return 0;
  }
  std::istringstream in(input);
  const int code = kCommands[pick](in, out, {});
  if (code != (out.good() ? kExitOk : kExitOutputFailed)) __builtin_trap();
  // Classify, compare and decide answer a line with a line (decompose with one or more).
  if (out.good() && pick != 2 && LineCount(output.Taken) != LineCount(input)) __builtin_trap();
  return 0;
}
