// SPDX-License-Identifier: GPL-3.0-or-later
// FairPlayer: the classic player's rules played from a seat's view only.
//
// Where the classic player reads a neighbour's hand, FairReads answers from what the seat has seen:
// a neighbour "can beat" a play when the cards it may hold (the unseen cards, less the kept cards the
// landlord surely holds when the neighbour is the other farmer) could form a higher play of the
// pattern in no more cards than it holds; it "can form" a pattern likewise; a neighbour with one card
// holds a single, one with two a pair when two equal cards may be its, else the rocket when both
// jokers may be; a hand whose every card is known (the landlord holding only kept cards) is read as
// it is. The cards outside the seat's hand are the unseen cards, which the classic player also reads
// (from the deck): those answers are the same for both.
#pragma once

#include <array>

#include "seats/ComputerPlayer.h"
#include "seats/SeatPlayer.h"
#include "seats/SeatView.h"
#include "seats/TableReads.h"

namespace landlord {

class FairReads final : public TableReads {
 public:
  FairReads(const SeatView& view, HandSplitter& maker);

  int SeatNo() const override { return View.Seat; }
  int UpSeat() const override { return SeatBefore(View.Seat); }
  int DownSeat() const override { return SeatAfter(View.Seat); }
  bool IsLandlord(int seat) const override { return seat == View.Landlord; }
  int Owner() const override { return View.Owner; }
  const CardTally& Hand() const override { return View.Hand; }
  int Count(int seat) const override { return View.Counts[seat]; }
  Pattern HandCode(int seat) override;
  Comparison CompareHand(int seat, const CardTally& play) override;
  bool NoneBeats(int seat, const CardTally& play) override;
  bool LacksPattern(int seat, const CardTally& play) override;
  PatternSupply Supply(int seat, const CardTally& play) override;
  bool SingleAbove(int seat, int value) override;
  int HighestOutside() const override;
  bool OutsideHasBomb() const override;

 private:
  // Every card of the neighbour is known.
  bool Determined(int seat) const { return Known[seat].Total() == View.Counts[seat]; }
  // The cards the neighbour's plays can be made of.
  const CardTally& Source(int seat) const { return Determined(seat) ? Known[seat] : Possible[seat]; }

  const SeatView& View;
  HandSplitter& Maker;
  CardTally Unseen;
  std::array<CardTally, 4> Known;
  std::array<CardTally, 4> Possible;
};

class FairPlayer final : public SeatPlayer {
 public:
  TurnChoice Choose(const SeatView& view) override;

 private:
  PlayerScratch Scratch;
};

}  // namespace landlord
