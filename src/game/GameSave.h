// SPDX-License-Identifier: GPL-3.0-or-later
// GameSave: the game as a restart takes it up again, and its text.
//
// A round is its deal and its moves: the core is deterministic, so the score table's rows, the deal
// number of the round under way and the human's choices in it (the bid answer, every play by its card
// values or a pass) describe the game to the moment of the last choice. The computer's moves are not
// kept: a replay of the round (RoundReplay) makes them again. The text is line by line, so that a
// person can read it and a damaged file is found out line by line:
//
//   landlord-state 1
//   kind classic
//   row <winner> <landlord> <multiple> <bombs> <0|1 only the landlord played> <totals 1..3> <landlord's name>
//   deal <deal number>
//   computer <turn> <kind>
//   bid take | bid decline | play <cards> | pass
//   end
//
// "kind" is the computers' kind when the round began; a "computer" line says that the computers moved
// as another kind from the round's turn <turn> (1 for the first) on, chosen during the round. The rows
// come in the order of the rounds; their totals are checked against the points the outcomes
// give. "deal" and the choices after it are there only while a round of the game is under way (or over
// and its score table not yet answered). A file without its last line is a file cut short.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/DealNumber.h"
#include "game/RoundRecord.h"
#include "game/ScoreBook.h"
#include "seats/SeatPlayer.h"

namespace landlord {

class RoundDriver;

inline constexpr int kSaveVersion = 1;

// The computers' kind changed during a round: Kind moves from the round's turn FromTurn on.
struct KindChange {
  int FromTurn = 1;
  PlayerKind Kind = PlayerKind::Classic;
  bool operator==(const KindChange&) const = default;
};

struct SavedGame {
  PlayerKind Kind = PlayerKind::Classic;  // of the computer seats, when the round began
  std::vector<KindChange> KindChanges;    // during the round, by turn
  std::vector<RoundOutcome> Rows;
  std::optional<DealNumber> Deal;  // the round under way
  std::vector<RecordedChoice> Choices;

  bool RoundUnderWay() const { return Deal.has_value(); }
};

// What the driver's game stands at, the computers being of Kind when the round began.
SavedGame SaveGame(const RoundDriver& driver, PlayerKind kind, std::vector<KindChange> changes = {});

std::string WriteSavedGame(const SavedGame& game);

struct SavedGameText {
  bool Whole = false;     // the whole text was read: Game is all of it
  bool RowsRead = false;  // the score table was read, even when what follows was not
  SavedGame Game;         // as far as it was read
  std::string Error;      // why it is not whole
};
SavedGameText ReadSavedGame(std::string_view text);

}  // namespace landlord
