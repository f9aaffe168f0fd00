// SPDX-License-Identifier: GPL-3.0-or-later
// TableReads: every question the computer player's rules ask about the table beyond the seat's own
// hand, in one interface, so that the same rules can be played with or without seeing the other hands.
//
// The rules (ComputerPlayer) never touch a neighbour's cards themselves: they ask whether a neighbour
// can beat a play within its pattern, form its pattern at all, go out with one play, and so on. Three
// kinds of answers exist:
//   ClassicReads   the seat components of a table, read as the classic player always read them: the
//                  neighbours' whole hands and the deck's tally of unplayed cards;
//   OpenTableReads the same answers from three plain tallies (a deal played out in a search);
//   FairReads      (FairReads.h) answers from what the seat has seen only (a SeatView).
// Seats are numbered 1..3; Up is the seat that moves just before the deciding seat, Down the one after.
#pragma once

#include <array>

#include "rules/CardTally.h"
#include "rules/HandSplitter.h"

namespace landlord {

class CardArea;
class Deck;

class TableReads {
 public:
  virtual ~TableReads() = default;

  virtual int SeatNo() const = 0;
  virtual int UpSeat() const = 0;
  virtual int DownSeat() const = 0;
  virtual bool IsLandlord(int seat) const = 0;
  // The seat whose play lies on the table (the deciding seat itself when it leads).
  virtual int Owner() const = 0;
  virtual const CardTally& Hand() const = 0;
  virtual int Count(int seat) const = 0;

  // The pattern code of a neighbour's whole hand: non-empty when it can go out with one play.
  virtual Pattern HandCode(int seat) = 0;
  // CardTally::Compare with the neighbour's whole hand as this play and Play as the other.
  virtual Comparison CompareHand(int seat, const CardTally& play) = 0;
  // The neighbour can supply no play of Play's pattern that beats it (bombs and rocket not counted).
  virtual bool NoneBeats(int seat, const CardTally& play) = 0;
  // The neighbour can supply no play of Play's pattern at all (false for a bomb and the rocket).
  virtual bool LacksPattern(int seat, const CardTally& play) = 0;
  // Both questions for every play of Play's pattern at once (HandSplitter::SupplyOf): the neighbour
  // forms the pattern unless LacksPattern, and none of its plays beats one whose first value is at
  // least Top.
  virtual PatternSupply Supply(int seat, const CardTally& play) = 0;
  // The neighbour, who holds one card, holds it above Value.
  virtual bool SingleAbove(int seat, int value) = 0;
  // The highest value outside the seat's hand among the unplayed cards (0 for none), and whether those
  // cards include both jokers or all four of a value. The cards outside are the other two hands
  // together, which every seat can work out from what has been played.
  virtual int HighestOutside() const = 0;
  virtual bool OutsideHasBomb() const = 0;
};

// The seat components of a table, read live, exactly as the classic player reads them.
class ClassicReads final : public TableReads {
 public:
  explicit ClassicReads(CardArea& seat);

  int SeatNo() const override;
  int UpSeat() const override;
  int DownSeat() const override;
  bool IsLandlord(int seat) const override;
  int Owner() const override;
  const CardTally& Hand() const override;
  int Count(int seat) const override;
  Pattern HandCode(int seat) override;
  Comparison CompareHand(int seat, const CardTally& play) override;
  bool NoneBeats(int seat, const CardTally& play) override;
  bool LacksPattern(int seat, const CardTally& play) override;
  PatternSupply Supply(int seat, const CardTally& play) override;
  bool SingleAbove(int seat, int value) override;
  int HighestOutside() const override;
  bool OutsideHasBomb() const override;

 private:
  const CardArea& Neighbour(int seat) const;

  CardArea& Seat;
};

// Three plain hands, every one of them open: a deal as a search plays it out.
class OpenTableReads final : public TableReads {
 public:
  // Hands 1..3 (index 0 unused); Maker answers the pattern questions.
  OpenTableReads(int seat, int landlord, int owner, const std::array<const CardTally*, 4>& hands,
                 HandSplitter& maker);

  int SeatNo() const override { return Seat; }
  int UpSeat() const override;
  int DownSeat() const override;
  bool IsLandlord(int seat) const override { return seat == Landlord; }
  int Owner() const override { return TableOwner; }
  const CardTally& Hand() const override { return *Hands[Seat]; }
  int Count(int seat) const override { return Hands[seat]->Total(); }
  Pattern HandCode(int seat) override { return Hands[seat]->PatternCode(); }
  Comparison CompareHand(int seat, const CardTally& play) override { return Hands[seat]->Compare(play); }
  bool NoneBeats(int seat, const CardTally& play) override { return Maker.NoneBeats(*Hands[seat], play); }
  bool LacksPattern(int seat, const CardTally& play) override {
    return Maker.LacksPattern(*Hands[seat], play);
  }
  PatternSupply Supply(int seat, const CardTally& play) override { return Maker.SupplyOf(*Hands[seat], play); }
  bool SingleAbove(int seat, int value) override { return Hands[seat]->ValueAt(1) > value; }
  int HighestOutside() const override;
  bool OutsideHasBomb() const override;

 private:
  int Seat;
  int Landlord;
  int TableOwner;
  std::array<const CardTally*, 4> Hands;
  HandSplitter& Maker;
};

// The seats that move after Seat and before it.
constexpr int SeatAfter(int seat) {
  return seat % 3 + 1;
}
constexpr int SeatBefore(int seat) {
  return SeatAfter(SeatAfter(seat));
}

// HighestOutside and OutsideHasBomb over a tally of the cards outside a hand.
int HighestIn(const CardTally& outside);
bool HoldsBomb(const CardTally& outside);

}  // namespace landlord
