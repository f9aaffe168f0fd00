// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/SeatView.h"

#include "seats/TableReads.h"

namespace landlord {

const TCardArray& FullDeck() {
  static const TCardArray deck = [] {
    TCardArray cards;
    for (int value = kLowestValue; value <= kHighestValue; ++value)
      cards.Add(value, value >= kSmallJoker ? 1 : 4);
    return cards;
  }();
  return deck;
}

TCardArray SeatView::Unseen() const {
  TCardArray unseen;
  unseen.Assign(FullDeck());
  unseen.Subtract(Hand);
  for (int seat = 1; seat <= 3; ++seat)
    unseen.Subtract(Played[seat]);
  return unseen;
}

TCardArray SeatView::KnownOf(int seat) const {
  TCardArray known;
  if (seat == Seat || seat != Landlord) return known;
  known.Assign(Kept);
  known.Subtract(Played[Landlord]);
  return known;
}

TCardArray SeatView::PossibleOf(int seat) const {
  TCardArray possible = Unseen();
  const int other = 6 - Seat - seat;  // the third seat
  possible.Subtract(KnownOf(other));
  return possible;
}

}  // namespace landlord
