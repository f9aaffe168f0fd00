// SPDX-License-Identifier: GPL-3.0-or-later
// SelfplayCheck: the invariants of a game, checked at every deal, every turn and every score.
//
// Cards are conserved (the deck's 54 slot objects carry the 54 identities exactly once; no card object
// lies in two hands or displays; every hand's tally counts exactly its card objects; the deck's tally
// of unplayed cards is what the hands hold), every play is a legal pattern that beats the play on the
// table with bombs allowed, or a lead on an empty table, a seat plays only cards it holds and exactly
// the cards it announced, the turns go round so that a seat never faces its own play (after two
// passes the play's owner leads, and only the owner leads once the round has begun), and a round's
// points add up to zero. The owner of the table is followed from the turns themselves, not taken from
// the driver. The first violation is kept with the
// round and the turn in which it showed; the caller then gives the game up.
#pragma once

#include <string>

#include "rules/CardTally.h"
#include "sim/HeadlessScreen.h"

namespace landlord::sim {

class SelfplayCheck final : public HeadlessObserver {
 public:
  void RoundDealt(RoundDriver& driver) override;
  void LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(RoundDriver& driver, int seat) override;
  // The same with the play to beat given (a test's hand-made turn).
  void TurnStarting(RoundDriver& driver, int seat, const CardTally& toBeat);
  void PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) override;
  void TurnMade(RoundDriver& driver, int seat, const CardTally& play) override;
  void RoundScored(RoundDriver& driver, const ScoreBook& scores) override;

  bool Failed() const { return !Failure.empty(); }
  const std::string& Reason() const { return Failure; }
  int Round() const { return FailedRound; }
  int Turn() const { return FailedTurn; }

 private:
  void Fail(RoundDriver& driver, const std::string& reason);
  void CheckTable(RoundDriver& driver, bool kept);
  std::string CardsConserved(const CardTable& table) const;
  std::string TalliesMatch(const CardTable& table, bool kept) const;
  std::string TurnIsInOrder(int seat) const;
  std::string PlayIsLegal(int seat, const CardTally& play, const CardTally& after) const;

  int CurrentRound = 0;
  int CurrentTurn = 0;
  int Owner = 0;  // the seat whose play the table shows or who leads; 0 before the landlord is known
  CardTally ToBeat;
  CardTally Before;
  CardTally Announced;
  bool AnyAnnounced = false;
  std::array<int, 3> Totals{};
  std::string Failure;
  int FailedRound = 0;
  int FailedTurn = 0;
};

}  // namespace landlord::sim
