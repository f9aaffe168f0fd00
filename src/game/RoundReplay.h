// SPDX-License-Identifier: GPL-3.0-or-later
// RoundReplay: a saved game played again to the moment it was saved.
//
// ChoiceReplay answers the driver's questions to the human from the recorded choices, checking each
// against the round as it stands (a bid only when one is asked, a play only of cards in the hand that
// beat the table, a pass only when the table holds another seat's play). When the choices are used up
// it answers no more: the game then waits for the human at the moment the save was made. ReplayScreen
// is the screen of that replay: nothing waits, and it stops at the first wait the record does not
// answer. A screen with waits of its own (the window's) asks a ChoiceReplay the same way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameSave.h"
#include "game/RoundDriver.h"

namespace landlord {

class ChoiceReplay {
 public:
  ChoiceReplay() = default;
  explicit ChoiceReplay(std::vector<RecordedChoice> choices) : Choices(std::move(choices)) {}

  // Each answers from the record and returns true, or returns false when the record is used up or does
  // not fit (Failed then says why); the driver is then left waiting.
  bool AnswerBid(RoundDriver& driver);
  bool AnswerTurn(RoundDriver& driver);
  // The round has ended: a record with choices left over does not fit.
  void RoundEnded();
  // The changes of computer player during the round, and the kind that moves from turn Turn on when
  // one is due there (each change is given once).
  void SetKindChanges(std::vector<KindChange> changes) { Changes = std::move(changes); }
  std::optional<PlayerKind> KindFrom(int turn);

  bool Active() const { return !Failed() && Next < Choices.size(); }
  bool Failed() const { return !Failure.empty(); }
  const std::string& Reason() const { return Failure; }

 private:
  bool Fail(std::string reason);

  std::vector<RecordedChoice> Choices;
  std::size_t Next = 0;
  std::vector<KindChange> Changes;
  std::size_t NextChange = 0;
  std::string Failure;
};

// Where a replay stopped: the wait it left the game in.
enum class ReplayStop : unsigned char { None, Bid, Turn, ScoreTable, Failed };

class ReplayScreen final : public SilentScreen {
 public:
  explicit ReplayScreen(std::vector<RecordedChoice> choices) : Replay(std::move(choices)) {}

  void BidAsked(RoundDriver& driver) override;
  void HumanTurnAsked(RoundDriver& driver) override;
  void ShowScoreTable(const ScoreBook& scores) override;
  void TurnStarting(RoundDriver& driver, int seat) override;

  void SetDriver(RoundDriver& driver) { Driver = &driver; }
  // The changes of computer player to replay, and how the game changes its computers' kind.
  void SetKindChanges(std::vector<KindChange> changes, std::function<void(PlayerKind)> setKind) {
    Replay.SetKindChanges(std::move(changes));
    SetKind = std::move(setKind);
  }
  ReplayStop Stop() const { return Stopped; }
  const ChoiceReplay& Choices() const { return Replay; }

 private:
  void Ended(RoundDriver& driver, ReplayStop stop);

  ChoiceReplay Replay;
  std::function<void(PlayerKind)> SetKind;
  RoundDriver* Driver = nullptr;
  ReplayStop Stopped = ReplayStop::None;
};

// Replays a saved game on the given driver (a fresh one on a table of its own, made with a
// ReplayScreen of Game's choices); SetKind seats the computer players of a kind, Game's at the start
// and each change's at its turn. Returns where it stopped; Failed when the record does not fit the
// round or the round is not under way.
ReplayStop ReplaySavedGame(RoundDriver& driver, ReplayScreen& screen, const SavedGame& game,
                           const std::function<void(PlayerKind)>& setKind);

}  // namespace landlord
