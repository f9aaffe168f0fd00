// SPDX-License-Identifier: GPL-3.0-or-later
// OpenRound: the turns of a round on plain tallies, with no card objects, no screen and no driver.
//
// The expert plays its sampled deals out on it, and landlord-sim's arena plays whole deals on it.
// The turn protocol is the round driver's: the landlord leads; a play becomes the play to beat and
// its seat the owner; when the turn comes back to the owner the table is cleared and it leads anew;
// the seat that empties its hand wins; every bomb or rocket doubles the points, and a round in which
// only the landlord played doubles them once more. The classic player moves a seat here with every
// hand open (OpenTableReads), as it does at the table.
#pragma once

#include <array>

#include "rules/CardTally.h"
#include "seats/ComputerPlayer.h"
#include "seats/SeatView.h"
#include "seats/TurnChoice.h"

namespace landlord {

struct OpenRound {
  int Landlord = 1;
  std::array<CardTally, 4> Hands;  // seats 1..3; the landlord's holds the kept cards
  CardTally Kept;
  std::array<CardTally, 4> Played;
  std::array<int, 4> Passes{};
  CardTally TablePlay;
  int Owner = 1;
  int ToMove = 1;
  int Multiple = 1;
  int BombCount = 0;
  bool OnlyLandPlayed = true;
  int Winner = 0;  // 0 while the round goes on

  // The landlord (who holds the kept cards already) leads.
  void Start(int landlord);
  bool Over() const { return Winner != 0; }
  // Carries out the choice of the seat to move and passes the turn on. A pass while leading, or no
  // choice at all, plays the lowest single instead: a seat that leads must play.
  void Apply(const TurnChoice& choice);
  SeatView ViewOf(int seat) const;
  // The points of a seat in a finished round, as the score table counts them.
  int Points(int seat) const;
  // The classic player's choice for the seat to move, every hand open.
  TurnChoice ClassicChoice(PlayerScratch& scratch) const;
};

// The points of Seat for a round won by Winner: the landlord wins or loses twice what each farmer
// loses or wins, 3 times the multiple, doubled when only the landlord played.
int RoundPoints(int seat, int winner, int landlord, int multiple, bool onlyLandPlayed);

}  // namespace landlord
