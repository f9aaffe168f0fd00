// SPDX-License-Identifier: GPL-3.0-or-later
// CardTable: the deck and the nine seat components of the table, configured as the window shows them.
//
// The window, landlord-sim, the tests and the benchmarks all build their game on one CardTable, so that
// every seat has the same origin, direction, hint and neighbours wherever the core runs: card
// identities then move between the deck's slots in the same way on the desktop and headless, and a
// seed replays the same deals everywhere. Components 1..3 are the hands of seats 1..3, 4..6 their
// table displays and 7..9 the three kept-card areas. The table binds no event: that is the round
// driver's business.
//
// The displays lie in a cascade in the table's middle, 20 pixels apart, or, on a readable table, each
// in front of its seat: the left computer's against its hand, the right computer's against its
// hand, both in one row, and the human's centred above the human's hand and the play button. A
// computer's play may take most of the row while the other computer's display is empty, and keeps to
// its half of it once both hold a play; a long play closes up its cards to keep within its span, so
// no display covers a hand, a button, another display or the other computer's Pass badge.
#pragma once

#include <array>

#include "rules/Deck.h"
#include "seats/CardArea.h"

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

class CardTable {
 public:
  CardTable();
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;

  // Areas 1..9 by number.
  CardArea& Area(int n) { return Areas[n - 1]; }
  const CardArea& Area(int n) const { return Areas[n - 1]; }
  // The hand of a seat 1..3, its table display, and kept-card area 1..3.
  CardArea& Hand(int seat) { return Area(seat); }
  const CardArea& Hand(int seat) const { return Area(seat); }
  CardArea& Show(int seat) { return Area(seat + kSeatCount); }
  const CardArea& Show(int seat) const { return Area(seat + kSeatCount); }
  CardArea& Kept(int i) { return Area(i + 2 * kSeatCount); }
  const CardArea& Kept(int i) const { return Area(i + 2 * kSeatCount); }

  // Lays the three displays out in front of their seats, or back in the cascade.
  void SetReadableDisplays(bool readable);
  bool ReadableDisplays() const { return Readable; }
  // On a readable table: the computers' spans for what their displays hold or expect now.
  void FitComputerRows();

  Deck deck;

 private:
  std::array<CardArea, kTableComponents> Areas;
  bool Readable = false;
};

}  // namespace landlord
