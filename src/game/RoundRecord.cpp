// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RoundRecord.h"

#include <utility>

#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "rules/Notation.h"

namespace landlord {
namespace {

// Keeps what happened in a round and turns it into text lines. Begin resets the record, Dealt
// copies the cards, and LandlordChosen, TurnMade and Scored append moves in call order. Lines
// formats them later: the deal line first, then each move through MoveLine, which picks the
// matching formatter. The formatters take plain values, so they serve a live table as well as a
// stored record.
void AppendNumber(std::string& line, int number) {
  line += ' ';
  line += std::to_string(number);
}

CardTally KeptCards(const CardTable& table) {
  CardTally kept;
  for (int i = 1; i <= kKeptCardCount; ++i) {
    // An empty kept area is skipped, so GetCard(1) is only asked where a card lies.
    if (table.Kept(i).Count() > 0) kept.AddCard(table.Kept(i).GetCard(1)->Value());
  }
  return kept;
}

}  // namespace

// Index 0 is unused, so that seats 1 to 3 index the array directly.
std::string DealLine(int round, const std::array<std::string, 4>& hands, const std::string& kept) {
  return "round " + std::to_string(round) + " deal " + hands[1] + " " + hands[2] + " " + hands[3] + " kept " +
         kept;
}

std::string DealLine(int round, const CardTable& table) {
  std::array<std::string, 4> hands;
  for (int seat = 1; seat <= kSeatCount; ++seat)
    hands[seat] = FormatCards(table.Hand(seat).CardArray());
  return DealLine(round, hands, FormatCards(KeptCards(table)));
}

std::string LandlordLine(int seat, bool humanAsked) {
  return "landlord " + std::to_string(seat) + " asked " + (humanAsked ? "1" : "0");
}

// An empty tally is a pass: seat 3 with no cards gives "3 pass".
std::string TurnLine(int seat, const CardTally& play) {
  std::string line = std::to_string(seat);
  line += ' ';
  if (play.Total() > 0) {
    line += FormatCards(play);
  } else {
    line += "pass";
  }
  return line;
}

std::string ScoreLine(const ScoreRow& row) {
  const RoundOutcome& outcome = row.Outcome;
  std::string line = "score " + std::to_string(outcome.Winner) + " " + std::to_string(outcome.Multiple) +
                     " " + std::to_string(outcome.BombCount) + " " + (outcome.OnlyLandPlayed ? "1" : "0");
  for (int points : row.Points)
    AppendNumber(line, points);
  line += " totals";
  for (int total : row.Totals)
    AppendNumber(line, total);
  return line;
}

// Cards count only for a play; two passes are equal whatever their Cards hold.
bool RecordedChoice::operator==(const RecordedChoice& other) const {
  return What == other.What && (What != Kind::Play || Cards.SameCards(other.Cards));
}

// The lists keep their room for the next round's moves and choices.
void RoundRecord::Begin(int round, const DealNumber& deal) {
  // The lists are moved out before the assignment below, which resets every other field, flags and
  // TurnCount included.
  std::vector<Move> moves = std::move(Moves);
  std::vector<RecordedChoice> choices = std::move(Choices);
  moves.clear();
  choices.clear();
  *this = RoundRecord();
  Moves = std::move(moves);
  Choices = std::move(choices);
  Round = round;
  DealOfRound = deal;
}

void RoundRecord::Dealt(const CardTable& table) {
  DealtYet = true;
  for (int seat = 1; seat <= kSeatCount; ++seat)
    Hands[seat].Assign(table.Hand(seat).CardArray());
  Kept = KeptCards(table);
}

// From here on Lines writes the kept cards even when hiding.
void RoundRecord::LandlordChosen(int seat, bool humanAsked) {
  KeptShown = true;
  Moves.push_back({Move::Kind::Landlord, seat, humanAsked, {}});
}

// Passes count as turns too; the replay relies on this number to place changes of computer player.
void RoundRecord::TurnMade(int seat, const CardTally& play) {
  ++TurnCount;
  Moves.push_back({Move::Kind::Turn, seat, false, play});
}

// The move is only a marker for the line's place; MoveLine reads the figures from Score.
void RoundRecord::Scored(const ScoreRow& row) {
  Finished = true;
  Score = row;
  Moves.push_back({Move::Kind::Score, 0, false, {}});
}

std::string RoundRecord::MoveLine(const Move& move) const {
  switch (move.What) {
    case Move::Kind::Landlord:
      return LandlordLine(move.Seat, move.HumanAsked);
    case Move::Kind::Turn:
      return TurnLine(move.Seat, move.Play);
    case Move::Kind::Score:
      break;
  }
  return ScoreLine(Score);
}

std::vector<std::string> RoundRecord::Lines(bool hideWhatIsHidden) const {
  std::vector<std::string> lines;
  if (!DealtYet) return lines;
  // Before the landlord is chosen, a hiding call gives "?" for seats 1 and 2 and for the kept
  // cards; seat 3's hand is written either way. Once Finished, nothing is hidden.
  const bool hide = hideWhatIsHidden && !Finished;
  const std::string hidden(kHiddenCards);
  const std::array<std::string, 4> hands{"", hide ? hidden : FormatCards(Hands[1]),
                                         hide ? hidden : FormatCards(Hands[2]), FormatCards(Hands[3])};
  lines.reserve(1 + Moves.size());
  lines.push_back(DealLine(Round, hands, hide && !KeptShown ? hidden : FormatCards(Kept)));
  for (const Move& move : Moves)
    lines.push_back(MoveLine(move));
  return lines;
}

}  // namespace landlord
