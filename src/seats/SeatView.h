// SPDX-License-Identifier: GPL-3.0-or-later
// SeatView: what one seat may see of the table in its turn, and nothing else.
//
// A computer player that must not peek takes this instead of the table: its own hand, the roles, the
// play to beat and its owner, the kept cards (turned face up for all before the landlord takes them),
// the cards every seat has played this round, how many cards every seat holds and how often each has
// passed. The other two hands are not in it, so no rule built on a view can read them: what is not
// in the hand and not played lies, unseen, in one of the two other hands (Unseen), and the kept cards
// the landlord has not played yet are surely in the landlord's.
//
// A pass proves nothing about a hand here: passing is always allowed, whatever the seat holds.
#pragma once

#include <array>

#include "rules/CardTally.h"

namespace landlord {

struct SeatView {
  int Seat = 1;
  int Landlord = 1;
  int Owner = 1;  // whose play lies on the table; the seat itself when it leads
  CardTally Hand;
  CardTally TablePlay;  // empty when the seat leads
  CardTally Kept;
  std::array<CardTally, 4> Played;  // seats 1..3
  std::array<int, 4> Counts{};      // seats 1..3
  std::array<int, 4> Passes{};      // seats 1..3

  bool Leading() const { return TablePlay.Total() == 0; }
  // The whole deck less the own hand and every card played: the other two hands together.
  CardTally Unseen() const;
  // The cards Seat (another seat) surely holds: for the landlord, seen by a farmer, the kept cards
  // of values it has not played as often as they were kept; nothing otherwise.
  CardTally KnownOf(int seat) const;
  // The cards Seat (another seat) may hold: the unseen cards, less those the other one surely holds.
  CardTally PossibleOf(int seat) const;
};

// The full deck as a tally: four of every value from three to two, one of each joker.
const CardTally& FullDeck();

}  // namespace landlord
