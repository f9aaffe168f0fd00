// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of a landlord-sim subcommand.
//
// A subcommand reads its input lines from In and answers on Out; Args are the words after the
// subcommand's name. It returns the exit code, and throws UsageError for an option or argument it
// does not know, which the dispatcher turns into a usage message and exit code 2. When Out fails, the
// subcommand stops at its next check (after every answer, every trace line) and returns
// kExitOutputFailed; the dispatcher, which owns the real output, says why. Subcommands take streams
// rather than the process's own, so tests and the fuzzer drive the very same functions.
#pragma once

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace landlord::sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

using SubcommandFunction = int (*)(std::istream& in, std::ostream& out, std::span<const std::string> args);

struct Subcommand {
  std::string_view Name;
  std::string_view Synopsis;  // the arguments, for the usage message
  std::string_view Summary;   // what it reads and answers, for its --help
  SubcommandFunction Run;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace landlord::sim
