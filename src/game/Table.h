// SPDX-License-Identifier: GPL-3.0-or-later
// TTable: the deck and the nine seat components of the table, configured as the window shows them.
//
// The window, landlord-sim, the tests and the benchmarks all build their game on one TTable, so that
// every seat has the same origin, direction, hint and neighbours wherever the core runs: card
// identities then move between the deck's slots in the same way on the desktop and headless, and a
// seed replays the same deals everywhere. Components 1..3 are the hands of seats 1..3, 4..6 their
// table displays and 7..9 the three kept-card areas. The table binds no event: that is the round
// driver's business.
#pragma once

#include <array>

#include "rules/FullCard.h"
#include "seats/MulCard.h"

namespace landlord {

inline constexpr int kSeatCount = 3;
inline constexpr int kHumanSeat = 3;
inline constexpr int kTableComponents = 9;
inline constexpr int kDeckLeft = 240;
inline constexpr int kDeckTop = 130;

// The seat that moves after Seat.
constexpr int NextSeat(int seat) {
  return seat % kSeatCount + 1;
}

class TTable {
 public:
  TTable();
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  // MulCard1..MulCard9 by number.
  TMulCard& MulCard(int n) { return MulCards[n - 1]; }
  const TMulCard& MulCard(int n) const { return MulCards[n - 1]; }
  // The hand of a seat 1..3, its table display, and kept-card area 1..3.
  TMulCard& Hand(int seat) { return MulCard(seat); }
  const TMulCard& Hand(int seat) const { return MulCard(seat); }
  TMulCard& Show(int seat) { return MulCard(seat + kSeatCount); }
  const TMulCard& Show(int seat) const { return MulCard(seat + kSeatCount); }
  TMulCard& Kept(int i) { return MulCard(i + 2 * kSeatCount); }
  const TMulCard& Kept(int i) const { return MulCard(i + 2 * kSeatCount); }

  TFullCard FullCard1;

 private:
  std::array<TMulCard, kTableComponents> MulCards;
};

}  // namespace landlord
