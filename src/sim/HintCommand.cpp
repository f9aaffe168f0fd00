// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/HintCommand.h"

#include <istream>
#include <ostream>

#include "rules/Notation.h"
#include "sim/LineReader.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Turns a line with a hand and a table play into the list of plays offered for it. Answer has
// Problem parse and check the line, builds a seat view from the two card sets and prints what the
// hint finder offers. RunHint uses one Hinter for the whole input, and a bad line gets an error
// answer without ending the run.
constexpr int kMaxHintHand = HandSplitter::kMaxHandCards;
constexpr int kOtherHandCards = 17;
constexpr int kHintSeat = 3;

// The hand and the table together hold no more of a value than the deck has.
std::string OverDeck(const CardTally& hand, const CardTally& table) {
  // Each set may be possible alone and still not fit with the other: three 5s in the hand and two
  // on the table make five, one more than the deck's four.
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (hand.CountOf(value) + table.CountOf(value) > FullDeck().CountOf(value))
      return std::string("more '") + ValueChar(value) + "' in the hand and on the table than the deck has";
  }
  return {};
}

std::string Problem(const std::vector<std::string_view>& fields, CardTally& hand, CardTally& table) {
  // The count comes first because the fields are indexed below.
  std::string error = FieldCountError(fields, 2);
  if (!error.empty()) return error;
  if (!ReadCards(fields[0], hand, error, kMaxHintHand) || !ReadCards(fields[1], table, error)) return error;
  if (hand.Total() == 0) return "the hand has no cards";
  if (table.Total() > 0 && table.PatternCode().Empty()) return "the table play is not a pattern";
  return OverDeck(hand, table);
}

}  // namespace

void Hinter::Answer(std::string_view line, std::ostream& out) {
  CardTally hand;
  CardTally table;
  if (const std::string error = Problem(SplitFields(line), hand, table); !error.empty()) {
    out << "error: " << error << '\n';
    return;
  }
  SeatView view;
  view.Seat = kHintSeat;
  view.Landlord = kHintSeat;
  // An empty table means the hand leads, so its own seat is the owner. Otherwise the play is laid
  // to the next seat, an opponent, since this seat is the landlord.
  view.Owner = table.Total() == 0 ? kHintSeat : SeatAfter(kHintSeat);
  view.Hand.Assign(hand);
  view.TablePlay.Assign(table);
  view.Counts = {0, kOtherHandCards, kOtherHandCards, hand.Total()};
  const std::vector<CardTally> plays = Hints.Offers(view);
  out << plays.size() << '\n';
  for (const CardTally& play : plays)
    out << FormatCards(play) << '\n';
}

int RunHint(std::istream& in, std::ostream& out, std::span<const std::string> args) {
  if (!args.empty()) throw UsageError("hint takes no options or arguments: " + args.front());
  Hinter hinter;
  return AnswerLines(in, out,
                     [&hinter](std::string_view line, std::ostream& to) { hinter.Answer(line, to); });
}

}  // namespace landlord::sim
