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

#include <charconv>
#include <iosfwd>
#include <system_error>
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

// The value of a numeric option, at least Lowest; UsageError for anything else.
template <typename T>
T ReadNumber(const std::string& option, const std::string& text, T lowest) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || value < lowest)
    throw UsageError(option + " needs a number" + (lowest > 0 ? " from 1" : "") + ", got '" + text + "'");
  return value;
}

}  // namespace landlord::sim
