// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/SeatView.h"

#include "seats/TableReads.h"

namespace landlord {

// Narrows down the two hidden hands by taking tallies away from the full deck: PossibleOf starts
// from Unseen, which starts from FullDeck, and drops what KnownOf proves the third seat to hold.
const CardTally& FullDeck() {
  static const CardTally deck = [] {
    CardTally cards;
    for (int value = kLowestValue; value <= kHighestValue; ++value)
      cards.Add(value, value >= kSmallJoker ? 1 : 4);
    return cards;
  }();
  return deck;
}

CardTally SeatView::Unseen() const {
  CardTally unseen;
  unseen.Assign(FullDeck());
  unseen.Subtract(Hand);
  for (int seat = 1; seat <= 3; ++seat)
    unseen.Subtract(Played[seat]);
  return unseen;
}

CardTally SeatView::KnownOf(int seat) const {
  CardTally known;
  if (seat == Seat || seat != Landlord) return known;
  known.Assign(Kept);
  known.Subtract(Played[Landlord]);
  return known;
}

CardTally SeatView::PossibleOf(int seat) const {
  CardTally possible = Unseen();
  // Seat numbers add up to 6, so seat 1 asking about seat 3 gets 2; this needs seat to differ from
  // Seat.
  const int other = 6 - Seat - seat;  // the third seat
  possible.Subtract(KnownOf(other));
  return possible;
}

}  // namespace landlord
