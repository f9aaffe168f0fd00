// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/TableReads.h"

#include "rules/Deck.h"
#include "seats/CardArea.h"

namespace landlord {

// Answers the rules' questions about the table from two sources. ClassicReads follows the links of
// a live CardArea at each call and asks the deck about the cards outside; OpenTableReads looks
// into three tallies held by pointer and merges the other two hands for the same answers. Neither
// copies a hand, so the seat component or the tallies must outlive the reader, and a change in
// them shows in the next answer.
ClassicReads::ClassicReads(CardArea& seat) : Seat(seat) {}

int ClassicReads::SeatNo() const {
  return Seat.seat;
}

int ClassicReads::UpSeat() const {
  return Seat.previousSeat->seat;
}

int ClassicReads::DownSeat() const {
  return Seat.nextSeat->seat;
}

// A number that is neither neighbour's falls through to the seat itself, so the own seat is a
// valid argument too.
const CardArea& ClassicReads::Neighbour(int seat) const {
  return seat == Seat.previousSeat->seat ? *Seat.previousSeat
         : seat == Seat.nextSeat->seat   ? *Seat.nextSeat
                                         : Seat;
}

bool ClassicReads::IsLandlord(int seat) const {
  return Neighbour(seat).isLandlord;
}

int ClassicReads::Owner() const {
  return Seat.tableOwner;
}

const CardTally& ClassicReads::Hand() const {
  return Seat.CardArray();
}

int ClassicReads::Count(int seat) const {
  return Neighbour(seat).Count();
}

Pattern ClassicReads::HandCode(int seat) {
  return Neighbour(seat).CardArray().PatternCode();
}

Comparison ClassicReads::CompareHand(int seat, const CardTally& play) {
  return Neighbour(seat).CardArray().Compare(play);
}

bool ClassicReads::NoneBeats(int seat, const CardTally& play) {
  return Seat.LotMaker.NoneBeats(Neighbour(seat).CardArray(), play);
}

bool ClassicReads::LacksPattern(int seat, const CardTally& play) {
  return Seat.LotMaker.LacksPattern(Neighbour(seat).CardArray(), play);
}

PatternSupply ClassicReads::Supply(int seat, const CardTally& play) {
  return Seat.LotMaker.SupplyOf(Neighbour(seat).CardArray(), play);
}

// Reads just the first entry of the tally, which is the whole hand when the neighbour holds one
// card.
bool ClassicReads::SingleAbove(int seat, int value) {
  return Neighbour(seat).CardArray().ValueAt(1) > value;
}

int ClassicReads::HighestOutside() const {
  return Seat.deck->HighestOutside(Seat.CardArray());
}

bool ClassicReads::OutsideHasBomb() const {
  return Seat.deck->OutsideHasBomb(Seat.CardArray());
}

OpenTableReads::OpenTableReads(int seat, int landlord, int owner,
                               const std::array<const CardTally*, 4>& hands, HandSplitter& maker)
    : Seat(seat), Landlord(landlord), TableOwner(owner), Hands(hands), Maker(maker) {}

int OpenTableReads::UpSeat() const {
  return SeatBefore(Seat);
}

int OpenTableReads::DownSeat() const {
  return SeatAfter(Seat);
}

namespace {

// Adds up both hands by value; index 0 of hands is skipped, as it holds no seat.
CardTally OthersOf(const std::array<const CardTally*, 4>& hands, int seat) {
  CardTally outside;
  for (int other = 1; other <= 3; ++other) {
    if (other == seat) continue;
    const CardTally& hand = *hands[other];
    for (int i = 1; i <= hand.ValueCount(); ++i)
      outside.Add(hand.ValueAt(i), hand.CountAt(i));
  }
  return outside;
}

}  // namespace

int OpenTableReads::HighestOutside() const {
  return HighestIn(OthersOf(Hands, Seat));
}

// The check runs on the merged tally, so four of a value split two and two between the other seats
// still count as a bomb.
bool OpenTableReads::OutsideHasBomb() const {
  return HoldsBomb(OthersOf(Hands, Seat));
}

int HighestIn(const CardTally& outside) {
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    if (outside.CountOf(value) > 0) return value;
  }
  return 0;
}

bool HoldsBomb(const CardTally& outside) {
  // Each joker is a single card, so the pair needs its own test; the loop for four of a value
  // starts below them, at two.
  if (outside.CountOf(kSmallJoker) + outside.CountOf(kBigJoker) >= 2) return true;
  for (int value = kTwoValue; value >= kLowestValue; --value) {
    if (outside.CountOf(value) == 4) return true;
  }
  return false;
}

}  // namespace landlord
