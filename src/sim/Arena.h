// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim arena: duplicate matches between two kinds of computer player.
//
// Every deal is played twice from the same cards and the same bidding: once with kind A in the
// landlord's seat and kind B in both farmers' seats, once the other way round, so that the luck of
// the cards cancels out. The deals come from the arena's own generator (seed and deal number), the
// bidding is the window's (the computers' hand ratings; seat 3 asked on a draw of one in two, taking
// the role when its hand rates higher than both others, as the headless screen does), and the rounds
// are played on plain tallies (OpenRound). One line per deal, then the summary line
//   arena <A> vs <B> deals <N> games <2N> a_wins <W> a_win_rate <R> ci95 <lo> <hi> a_points <P>
// where a win is a game won by A's side and a_points is A's net score. The interval is over deals
// (each deal scores 0, 1/2 or 1), which respects the pairing of its two games. With --jobs the deals
// are shared among threads; every deal has its own players and seeds, so the results do not depend
// on the number of threads.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "seats/SeatPlayer.h"

namespace landlord::sim {

struct ArenaOptions {
  PlayerKind A = PlayerKind::Classic;
  PlayerKind B = PlayerKind::Classic;
  int Deals = 0;
  std::uint32_t Seed = 0;
  int Budget = 0;  // 0: the expert's default
  int Jobs = 1;
};

struct ArenaDeal {
  int Landlord = 0;
  // Game 0: A is the landlord; game 1: A plays both farmers.
  bool AWon[2] = {false, false};
  int APoints[2] = {0, 0};
};

struct ArenaResult {
  std::vector<ArenaDeal> Deals;
  int AWins = 0;
  long long APoints = 0;
  double WinRate = 0;
  double Low = 0;
  double High = 0;
  // Decision times, in milliseconds, of the seats of each kind (index by PlayerKind).
  std::vector<double> Millis[3];
};

ArenaOptions ParseArenaOptions(std::span<const std::string> args);
ArenaResult PlayArena(const ArenaOptions& options);
std::string ArenaDealLine(int deal, const ArenaDeal& result);
std::string ArenaSummaryLine(const ArenaOptions& options, const ArenaResult& result);

int RunArena(std::istream& in, std::ostream& out, std::span<const std::string> args);

}  // namespace landlord::sim
