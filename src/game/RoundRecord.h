// SPDX-License-Identifier: GPL-3.0-or-later
// RoundRecord: a round as it happened, from its deal number to its score, and the human's choices in
// it.
//
// The round driver keeps one for the round under way. Its lines are the notation of
// `landlord-sim selfplay --trace` (the formatters below write both), so that the window's round log
// and the tool's trace read alike. The human's choices (the bid answer, every play by its card values
// or a pass) are what a round needs besides its deal number to be played again to the same moment.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/DealNumber.h"
#include "game/ScoreBook.h"
#include "rules/CardTally.h"

namespace landlord {

class CardTable;

// The trace lines. A set of cards is written in the one-character notation (rules/Notation.h); a
// hand the person at the table may not see is written "?".
inline constexpr const char* kHiddenCards = "?";
// "round <n> deal <hand 1> <hand 2> <hand 3> kept <kept cards>"
std::string DealLine(int round, const std::array<std::string, 4>& hands, const std::string& kept);
std::string DealLine(int round, const CardTable& table);
// "landlord <seat> asked <0|1>": whether the human was offered the role first.
std::string LandlordLine(int seat, bool humanAsked);
// "<seat> <cards>" or "<seat> pass".
std::string TurnLine(int seat, const CardTally& play);
// "score <winner> <multiple> <bombs> <0|1 only the landlord played> <points 1..3> totals <totals 1..3>"
std::string ScoreLine(const ScoreRow& row);

struct RecordedChoice {
  enum class Kind : unsigned char { Take, Decline, Play, Pass };
  Kind What = Kind::Pass;
  CardTally Cards;  // for Play

  bool operator==(const RecordedChoice& other) const;
};

class RoundRecord {
 public:
  // A new round: its number in the game (1 for the first) and its deal.
  void Begin(int round, const DealNumber& deal);
  void Dealt(const CardTable& table);
  void LandlordChosen(int seat, bool humanAsked);
  void TurnMade(int seat, const CardTally& play);
  void Scored(const ScoreRow& row);
  void HumanChose(const RecordedChoice& choice) { Choices.push_back(choice); }

  bool Begun() const { return Round > 0; }
  bool Dealt() const { return DealtYet; }
  bool Over() const { return Finished; }
  int RoundInGame() const { return Round; }
  const DealNumber& Deal() const { return DealOfRound; }
  const std::vector<RecordedChoice>& HumanChoices() const { return Choices; }
  int Turns() const { return TurnCount; }

  // The lines so far. While the round is under way the person sees only their own hand, and the kept
  // cards once they are turned: HideWhatIsHidden writes the others "?" until the round is over.
  std::vector<std::string> Lines(bool hideWhatIsHidden) const;

 private:
  // A line after the deal's, kept as what it tells until the lines are asked for: a round records
  // every turn, and the lines are read far less often.
  struct Move {
    enum class Kind : unsigned char { Landlord, Turn, Score };
    Kind What = Kind::Turn;
    int Seat = 0;             // Landlord, Turn
    bool HumanAsked = false;  // Landlord
    CardTally Play;           // Turn
  };
  std::string MoveLine(const Move& move) const;

  int Round = 0;
  DealNumber DealOfRound;
  bool DealtYet = false;
  bool KeptShown = false;
  bool Finished = false;
  std::array<CardTally, 4> Hands;
  CardTally Kept;
  std::vector<Move> Moves;
  ScoreRow Score;  // once Finished
  std::vector<RecordedChoice> Choices;
  int TurnCount = 0;
};

}  // namespace landlord
