// SPDX-License-Identifier: GPL-3.0-or-later
// PlayHints: the plays the hint offers a seat, read from what the seat may see and nothing else.
//
// Following, the hint offers every distinct play of the hand (as card values) that beats the table,
// bombs and the rocket allowed: plays of the table's pattern by ascending key, then the bombs by
// ascending value, then the rocket. The plays are found by walking the hand's sub-tallies of the
// sizes that can beat (the table's, four, two), so none is missed, whatever the pattern. Leading,
// it offers the lead the fair computer player would make in the seat, then the other plays of the
// split that lead comes from (the best split of the rest of the hand when no ranked split holds it).
// HintCycle hands them out one per press, round and round, and starts afresh when the hand or the table
// changes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/CardTally.h"
#include "rules/HandSplitter.h"
#include "rules/RankedLots.h"
#include "seats/FairPlayer.h"
#include "seats/SeatView.h"

namespace landlord {

class PlayHints {
 public:
  PlayHints();
  PlayHints(const PlayHints&) = delete;
  PlayHints& operator=(const PlayHints&) = delete;

  // Every distinct play of Hand that beats Table (not empty), in the order offered.
  static std::vector<CardTally> Beating(const CardTally& hand, const CardTally& table);
  // The fair lead of the view's seat first, then the other plays of its split; together they are the
  // whole hand.
  std::vector<CardTally> Leads(const SeatView& view);
  // Leads when the view leads, else Beating.
  std::vector<CardTally> Offers(const SeatView& view);

 private:
  int BestLotHolding(const CardTally& hand, const CardTally& play);

  FairPlayer Fair;
  HandSplitter Splitter;
  RankedLots Lots;
};

class HintCycle {
 public:
  // The next play to offer; none when nothing in the hand beats the table.
  std::optional<CardTally> Next(const SeatView& view);
  // The next press starts from the first play again.
  void Reset() { Valid = false; }

 private:
  PlayHints Hints;
  std::vector<CardTally> Offered;
  std::size_t Position = 0;
  CardTally ForHand;
  CardTally ForTable;
  bool Valid = false;
};

}  // namespace landlord
