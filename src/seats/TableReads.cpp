// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/TableReads.h"

#include "rules/FullCard.h"
#include "seats/MulCard.h"

namespace landlord {

ClassicReads::ClassicReads(TMulCard& seat) : Seat(seat) {}

int ClassicReads::SeatNo() const {
  return Seat.SerialNo;
}

int ClassicReads::UpSeat() const {
  return Seat.UpMulCard->SerialNo;
}

int ClassicReads::DownSeat() const {
  return Seat.DownMulCard->SerialNo;
}

const TMulCard& ClassicReads::Neighbour(int seat) const {
  return seat == Seat.UpMulCard->SerialNo     ? *Seat.UpMulCard
         : seat == Seat.DownMulCard->SerialNo ? *Seat.DownMulCard
                                              : Seat;
}

bool ClassicReads::IsLandlord(int seat) const {
  return Neighbour(seat).Overlord;
}

int ClassicReads::Owner() const {
  return Seat.CurSerialNo;
}

const TCardArray& ClassicReads::Hand() const {
  return Seat.CardArray();
}

int ClassicReads::Count(int seat) const {
  return Neighbour(seat).Count();
}

TPatternCode ClassicReads::HandCode(int seat) {
  return Neighbour(seat).CardArray().PatternCode();
}

int ClassicReads::CompareHand(int seat, const TCardArray& play) {
  return Neighbour(seat).CardArray().Compare(play);
}

bool ClassicReads::NoneBeats(int seat, const TCardArray& play) {
  return Seat.LotMaker.NoneBeats(Neighbour(seat).CardArray(), play);
}

bool ClassicReads::LacksPattern(int seat, const TCardArray& play) {
  return Seat.LotMaker.LacksPattern(Neighbour(seat).CardArray(), play);
}

bool ClassicReads::SingleAbove(int seat, int value) {
  return Neighbour(seat).CardArray().ValueAt(1) > value;
}

int ClassicReads::HighestOutside() const {
  return Seat.FullCard->HighestOutside(Seat.CardArray());
}

bool ClassicReads::OutsideHasBomb() const {
  return Seat.FullCard->OutsideHasBomb(Seat.CardArray());
}

OpenTableReads::OpenTableReads(int seat, int landlord, int owner,
                               const std::array<const TCardArray*, 4>& hands, TCardLot& maker)
    : Seat(seat), Landlord(landlord), TableOwner(owner), Hands(hands), Maker(maker) {}

int OpenTableReads::UpSeat() const {
  return SeatBefore(Seat);
}

int OpenTableReads::DownSeat() const {
  return SeatAfter(Seat);
}

namespace {

TCardArray OthersOf(const std::array<const TCardArray*, 4>& hands, int seat) {
  TCardArray outside;
  for (int other = 1; other <= 3; ++other) {
    if (other == seat) continue;
    const TCardArray& hand = *hands[other];
    for (int i = 1; i <= hand.ValueCount(); ++i)
      outside.Add(hand.ValueAt(i), hand.CountAt(i));
  }
  return outside;
}

}  // namespace

int OpenTableReads::HighestOutside() const {
  return HighestIn(OthersOf(Hands, Seat));
}

bool OpenTableReads::OutsideHasBomb() const {
  return HoldsBomb(OthersOf(Hands, Seat));
}

int HighestIn(const TCardArray& outside) {
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    if (outside.CountOf(value) > 0) return value;
  }
  return 0;
}

bool HoldsBomb(const TCardArray& outside) {
  if (outside.CountOf(kSmallJoker) + outside.CountOf(kBigJoker) >= 2) return true;
  for (int value = kTwoValue; value >= kLowestValue; --value) {
    if (outside.CountOf(value) == 4) return true;
  }
  return false;
}

}  // namespace landlord
