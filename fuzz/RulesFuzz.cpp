// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, as input lines, through landlord-sim's line reader and rules subcommands.
// The first byte picks the subcommand; the rest is its standard input. Every line must be answered
// and no input may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "sim/RulesCommands.h"
#include "sim/Subcommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace landlord::sim;
  if (size == 0) return 0;
  constexpr TSubcommandFunction kCommands[] = {RunClassify, RunCompare, RunDecompose};
  const TSubcommandFunction command = kCommands[data[0] % 3];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  std::ostringstream out;
  if (command(in, out, {}) != kExitOk) __builtin_trap();
  return 0;
}
