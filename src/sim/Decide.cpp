// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Decide.h"

#include <istream>
#include <ostream>
#include <vector>

#include "rules/Notation.h"
#include "sim/LineReader.h"
#include "sim/PlayerOptions.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Answers positions given as text lines with the move a computer player makes. Decider::Answer
// parses and checks a line, then takes one of two ways: a player object gets a SeatView built from
// the position, while without one SetUp rebuilds the position on a real table and Decide lets the
// seat component play. In the second way the move is learned from callbacks, which fill Played and
// Passed. One Decider serves many lines, so SetUp and Decide first clear what the last line left.
constexpr std::size_t kDecideFields = 7;
constexpr std::size_t kSeenFields = 4;
constexpr int kKeptCards = 3;

int DeckCount(int value) {
  return value >= kSmallJoker ? 1 : 4;
}

// Writes seat on success alone; on failure error holds the message.
bool ReadSeat(std::string_view field, const char* what, int& seat, std::string& error) {
  if (field.size() != 1 || field[0] < '1' || field[0] > '3') {
    error = std::string(what) + " must be 1, 2 or 3, got " + Quoted(field);
    return false;
  }
  seat = field[0] - '0';
  return true;
}

// The hands and the table play together hold no more of a value than the deck has.
std::string OverDeck(const DecidePosition& position) {
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    // With the played cards given, the table play is among its owner's.
    int held = position.Seen ? 0 : position.TablePlay.CountOf(value);
    // The played tallies are filled just for the long form. There the table play is already part
    // of its owner's, so counting it again would reject valid positions.
    for (int seat = 1; seat <= kSeatCount; ++seat)
      held += position.Hands[seat].CountOf(value) + position.Played[seat].CountOf(value);
    if (held > DeckCount(value))
      return std::string("more '") + ValueChar(value) + "' in the hands and on the table than the deck has";
  }
  return {};
}

// Every card of Part is in Whole.
bool Holds(const CardTally& whole, const CardTally& part) {
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (part.CountOf(value) > whole.CountOf(value)) return false;
  }
  return true;
}

// Gives the first contradiction found, or an empty string when the position holds together. The
// roles and the table play are checked before the card counts, so a line with several faults
// reports the earlier kind.
std::string Consistency(const DecidePosition& position) {
  if (position.Hands[position.Seat].Total() == 0) return "the seat to move has no cards";
  // The play that empties a hand ends the round; no seat moves after it.
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    if (position.Hands[seat].Total() == 0)
      return "seat " + std::to_string(seat) + " has no cards: the round is over";
  }
  const bool leads = position.TablePlay.Total() == 0;
  if (leads && position.Owner != position.Seat) return "a seat that leads owns the table itself";
  if (!leads && position.Owner == position.Seat) return "a seat does not follow its own play";
  if (!leads && position.TablePlay.PatternCode().Empty()) return "the table play is not a pattern";
  if (!leads && position.Seen && !Holds(position.Played[position.Owner], position.TablePlay))
    return "the table play is not among its owner's played cards";
  if (position.Kept.Total() > kKeptCards) return "more than three kept cards";
  // Kept cards the landlord has not played must still be in its hand: with 3, 3 and a king kept
  // and one 3 played, the hand needs a 3 and the king.
  CardTally keptHeld;
  keptHeld.Assign(position.Kept);
  keptHeld.Subtract(position.Played[position.Landlord]);
  if (!Holds(position.Hands[position.Landlord], keptHeld)) return "the landlord lacks kept cards it has not played";
  return OverDeck(position);
}

}  // namespace

// On failure position may be partly filled and must not be used. The short form leaves Kept and
// the played tallies untouched, so the caller should pass a fresh position.
bool ParseDecideLine(std::string_view line, DecidePosition& position, std::string& error) {
  const auto fields = SplitFields(line);
  // Eleven fields make the long form; any other number is measured against the seven of the short
  // form.
  position.Seen = fields.size() == kDecideFields + kSeenFields;
  error = FieldCountError(fields, position.Seen ? fields.size() : kDecideFields);
  if (!error.empty()) return false;
  if (position.Seen) {
    if (!ReadCards(fields[kDecideFields], position.Kept, error)) return false;
    // Field 7 holds the kept cards and fields 8 to 10 the cards played by seats 1 to 3.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      if (!ReadCards(fields[kDecideFields + seat], position.Played[seat], error)) return false;
    }
  }
  if (!ReadSeat(fields[0], "seat", position.Seat, error) ||
      !ReadSeat(fields[1], "landlord", position.Landlord, error) ||
      !ReadSeat(fields[2], "owner", position.Owner, error) ||
      !ReadCards(fields[3], position.TablePlay, error))
    return false;
  // The hands of seats 1 to 3 are fields 4 to 6, after the table play in field 3.
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    if (!ReadCards(fields[3 + seat], position.Hands[seat], error, kMaxDecideHand)) return false;
  }
  error = Consistency(position);
  return error.empty();
}

// Writes the fields in the order ParseDecideLine reads them, with the last four just for a
// position that has them.
std::string DecideLine(const DecidePosition& position) {
  std::string line = std::to_string(position.Seat) + " " + std::to_string(position.Landlord) + " " +
                     std::to_string(position.Owner) + " " + FormatCards(position.TablePlay);
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    line += ' ';
    line += FormatCards(position.Hands[seat]);
  }
  if (position.Seen) {
    line += ' ' + FormatCards(position.Kept);
    for (int seat = 1; seat <= kSeatCount; ++seat)
      line += ' ' + FormatCards(position.Played[seat]);
  }
  return line;
}

// The card objects are made once and dealt anew for each position. The callbacks hold this, so the
// Decider must stay at its address while the table is in use.
Decider::Decider() {
  Table.deck.CreateCards();
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    CardArea& hand = Table.Hand(seat);
    hand.OnDeleteCard = [this](CardArea&, Card& card) { return NotePlayed(card); };
    hand.OnPass = [this](CardArea&) { Passed = true; };
  }
}

// The other hands enter the view as card counts alone. Passes stay 0, because a line does not tell
// how often a seat has passed.
SeatView ViewOfPosition(const DecidePosition& position) {
  SeatView view;
  view.Seat = position.Seat;
  view.Landlord = position.Landlord;
  view.Owner = position.Owner;
  view.Hand.Assign(position.Hands[position.Seat]);
  view.TablePlay.Assign(position.TablePlay);
  view.Kept.Assign(position.Kept);
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    view.Played[seat].Assign(position.Played[seat]);
    view.Counts[seat] = position.Hands[seat].Total();
  }
  return view;
}

void Decider::SetPlayer(PlayerKind kind, int budget) {
  Kind = kind;
  // The result may be null, which Answer takes as the sign to use the seat component. The seed is
  // a constant 0, so it brings no variation between runs.
  Player = MakeSeatPlayer(kind, budget, 0);
}

std::string Decider::Answer(std::string_view line) {
  DecidePosition position;
  std::string error;
  if (!ParseDecideLine(line, position, error)) return "error: " + error;
  // This way reads the hands, the roles and the table play; kept and played cards in a long line
  // are checked for consistency but not used further.
  if (Player == nullptr) {
    SetUp(position);
    return Decide();
  }
  // Without the played cards, the view would count them as still hidden in the other hands.
  if (!position.Seen)
    return "error: the " + std::string(PlayerKindName(Kind)) + " player needs <kept> <played1> <played2> <played3>";
  const TurnChoice choice = Player->Choose(ViewOfPosition(position));
  if (choice.Kind == TurnChoice::Action::Play) return FormatCards(choice.Cards);
  return choice.Kind == TurnChoice::Action::Pass ? "pass" : "none";
}

// 1. Refill the deck's tally and take out every card that no hand holds. 2. Deal the hands from the
// deck's card objects, value by value. 3. Roles and the seat's turn.
void Decider::SetUp(const DecidePosition& position) {
  Deck& deck = Table.deck;
  // Takes the last position's cards off the table before the deck is refilled.
  for (int n = 1; n <= kTableComponents; ++n)
    Table.Area(n).Clear();
  deck.Shuffle();
  // Groups the card objects by value, so that dealing can take any object of the wanted value.
  std::array<std::vector<Card*>, kHighestValue + 1> byValue;
  for (int slot = 1; slot <= kDeckSize; ++slot)
    byValue[deck.Cards(slot)->Value()].push_back(deck.Cards(slot));
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    // Runs on across the three seats, so no card object is dealt twice. With one, two and no cards
    // of a value in the hands, objects 0, 1 and 2 are dealt and one card is reported as played.
    // OverDeck has already ruled out running past the end of the group.
    int held = 0;
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      for (int k = 0; k < position.Hands[seat].CountOf(value); ++k)
        RunNow(Table.Hand(seat).AddCard(*byValue[value][held++]));
    }
    for (int k = held; k < DeckCount(value); ++k)
      deck.CardPlayed(value);
  }
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    CardArea& hand = Table.Hand(seat);
    hand.isLandlord = seat == position.Landlord;
    // Puts each seat at rest first; after the loop the mover alone is set to Computer.
    hand.Mode = TurnMode::Idle;
  }
  Seat = position.Seat;
  TablePlay.Assign(position.TablePlay);
  CardArea& mover = Table.Hand(Seat);
  mover.tableOwner = position.Owner;
  mover.Mode = TurnMode::Computer;
}

// Has nothing to wait for; co_return makes it the Task that the callback returns.
Task<> Decider::NotePlayed(const Card& card) {
  Played.AddCard(card.Value());
  co_return;
}

// Needs SetUp to have run for the position. AutoPlay moves the cards itself, and what it did is
// read back afterwards: cards in Played are the answer, otherwise a noted pass, and "none" if
// neither was reported.
std::string Decider::Decide() {
  Played.Clear();
  Passed = false;
  CardArea& mover = Table.Hand(Seat);
  RunNow(mover.Perform(mover.AutoPlay(TablePlay)));
  mover.Mode = TurnMode::Idle;
  if (Played.Total() > 0) return FormatCards(Played);
  return Passed ? "pass" : "none";
}

int RunDecide(std::istream& in, std::ostream& out, std::span<const std::string> args) {
  const PlayerOptions options = ParsePlayerOptions(args, "decide");
  // Lives for the whole run, so the chosen player and the table are reused from line to line.
  Decider decider;
  decider.SetPlayer(options.Player, options.Budget);
  return AnswerLines(
      in, out, [&decider](std::string_view line, std::ostream& to) { to << decider.Answer(line) << '\n'; });
}

}  // namespace landlord::sim
