// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of computer player on landlord-sim's command line: --player, --players, --budget.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "seats/SeatPlayer.h"

namespace landlord::sim {

struct PlayerOptions {
  PlayerKind Player = PlayerKind::Classic;
  int Budget = 0;  // 0: the expert's default
};

// A player of the kind that decides from a seat's view; null for classic, which plays on the table.
std::unique_ptr<SeatPlayer> MakeSeatPlayer(PlayerKind kind, int budget, std::uint64_t seed);
// "classic", "fair" or "expert"; throws UsageError for anything else.
PlayerKind ReadPlayerKind(const std::string& option, std::string_view text);
// "A,B,C": the kinds of seats 1, 2, 3 (index 0 unused).
std::array<PlayerKind, 4> ReadPlayerList(const std::string& option, std::string_view text);
int ReadBudget(const std::string& option, const std::string& text);
// decide's options: [--player KIND] [--budget N].
PlayerOptions ParsePlayerOptions(std::span<const std::string> args, const std::string& command);

}  // namespace landlord::sim
