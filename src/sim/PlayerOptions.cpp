// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PlayerOptions.h"

#include <charconv>

#include "seats/ExpertPlayer.h"
#include "seats/FairPlayer.h"
#include "sim/Subcommand.h"

namespace landlord::sim {

// Reads the player options of a command line and creates the seat players they name.
// ParsePlayerOptions takes the arguments as pairs of option and value and passes each value to the
// reader for its kind, which throws UsageError for text it cannot accept. MakeSeatPlayer returns
// null for the classic kind, and a budget of zero or less selects the expert's default.
std::unique_ptr<SeatPlayer> MakeSeatPlayer(PlayerKind kind, int budget, std::uint64_t seed) {
  switch (kind) {
    case PlayerKind::Classic:
      return nullptr;
    case PlayerKind::Fair:
      return std::make_unique<FairPlayer>();
    case PlayerKind::Expert:
      return std::make_unique<ExpertPlayer>(budget > 0 ? budget : kDefaultExpertBudget, seed);
  }
  return nullptr;
}

PlayerKind ReadPlayerKind(const std::string& option, std::string_view text) {
  if (const auto kind = ParsePlayerKind(text)) return *kind;
  throw UsageError(option + " needs classic, fair or expert, got '" + std::string(text) + "'");
}

std::array<PlayerKind, 4> ReadPlayerList(const std::string& option, std::string_view text) {
  std::array<PlayerKind, 4> kinds{};
  int seat = 1;
  std::size_t start = 0;
  bool more = true;
  // "fair,fair" ends with seat at 3 and a fourth kind leaves more set after seat 3; the check
  // below rejects both.
  while (more && seat <= 3) {
    const std::size_t comma = text.find(',', start);
    more = comma != std::string_view::npos;
    kinds[seat++] = ReadPlayerKind(option, text.substr(start, more ? comma - start : text.npos));
    // After the last field comma is npos and this wraps to 0, but more is then false and start is
    // not used again.
    start = comma + 1;
  }
  if (seat != 4 || more) throw UsageError(option + " needs three kinds, one per seat: A,B,C");
  return kinds;
}

int ReadBudget(const std::string& option, const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12x" stops before the end, and a value too large for int
  // sets the error.
  if (error != std::errc() || at != end || value < 1)
    throw UsageError(option + " needs a number from 1, got '" + text + "'");
  return value;
}

PlayerOptions ParsePlayerOptions(std::span<const std::string> args, const std::string& command) {
  PlayerOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--player" && option != "--budget")
      throw UsageError(command + ": unknown option '" + option + "'");
    if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
    // Steps past the value, so the loop continues at the next option. A repeated option replaces
    // the earlier value.
    const std::string& value = args[++i];
    if (option == "--player") {
      options.Player = ReadPlayerKind(option, value);
    } else {
      options.Budget = ReadBudget(option, value);
    }
  }
  return options;
}

}  // namespace landlord::sim
