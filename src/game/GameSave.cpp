// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameSave.h"

#include <charconv>
#include <sstream>

#include "game/RoundDriver.h"
#include "rules/Notation.h"

namespace landlord {
namespace {

// Takes a running game out of the driver as a plain value, writes that value as lines of text and
// reads such text back. The reader walks the lines with one index that only moves forward and
// hands rows, choices and kind changes to small line readers. Writer and reader both run the
// outcomes through a fresh ScoreBook, so the totals are worked out on each side and a stored total
// that disagrees is caught. A change to a line's wording must be made in the writer and the reader
// together.
constexpr std::string_view kMagic = "landlord-state";
constexpr int kMostBombs = 14;  // thirteen bombs and the rocket

// Splits at single spaces into no more than the given number of words; the last one keeps the rest
// of the line, spaces included. With a limit of 3, "computer 4 a b" gives "computer", "4" and "a
// b". The words are views into the line, so its text must outlive them.
std::vector<std::string_view> Words(std::string_view line, std::size_t most) {
  std::vector<std::string_view> words;
  while (!line.empty() && words.size() + 1 < most) {
    const std::size_t gap = line.find(' ');
    words.push_back(line.substr(0, gap));
    if (gap == std::string_view::npos) return words;
    line.remove_prefix(gap + 1);
  }
  if (!line.empty()) words.push_back(line);
  return words;
}

// The whole word must be the number: "12x" is refused, though value may already hold 12 by then,
// so callers must not use it after false.
bool ReadInt(std::string_view word, int& value) {
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  return !word.empty() && error == std::errc() && at == end;
}

std::string ChoiceText(const RecordedChoice& choice) {
  switch (choice.What) {
    case RecordedChoice::Kind::Take:
      return "bid take";
    case RecordedChoice::Kind::Decline:
      return "bid decline";
    case RecordedChoice::Kind::Play:
      return "play " + FormatCards(choice.Cards);
    case RecordedChoice::Kind::Pass:
      break;
  }
  return "pass";
}

// "row ..." into Outcome and its totals; false when a word is missing or out of range.
bool ReadRow(std::string_view line, RoundOutcome& outcome, std::array<int, 3>& totals) {
  // The name comes last and the limit is ten, so a landlord's name with spaces stays in one piece.
  const std::vector<std::string_view> words = Words(line, 10);
  if (words.size() != 10) return false;
  int only = 0;
  if (!ReadInt(words[1], outcome.Winner) || !ReadInt(words[2], outcome.LandSeat) ||
      !ReadInt(words[3], outcome.Multiple) || !ReadInt(words[4], outcome.BombCount) ||
      !ReadInt(words[5], only))
    return false;
  for (int i = 0; i < 3; ++i)
    if (!ReadInt(words[6 + i], totals[i])) return false;
  outcome.OnlyLandPlayed = only == 1;
  outcome.LandlordName = std::string(words[9]);
  const auto seat = [](int s) { return s >= 1 && s <= kScoreSeats; };
  // The bomb count is checked before it is used as a shift, since shifting by a negative count is
  // undefined. The multiple must follow from it: 3 bombs go only with 8.
  return seat(outcome.Winner) && seat(outcome.LandSeat) && (only == 0 || only == 1) &&
         outcome.BombCount >= 0 && outcome.BombCount <= kMostBombs &&
         outcome.Multiple == 1 << outcome.BombCount;
}

bool ReadChoice(std::string_view line, RecordedChoice& choice) {
  if (line == "bid take" || line == "bid decline") {
    choice.What = line == "bid take" ? RecordedChoice::Kind::Take : RecordedChoice::Kind::Decline;
    return true;
  }
  if (line == "pass") {
    choice.What = RecordedChoice::Kind::Pass;
    return true;
  }
  if (!line.starts_with("play ")) return false;
  choice.What = RecordedChoice::Kind::Play;
  std::string error;
  // A play without cards is refused, because a turn without cards is written as "pass". The
  // parser's own error text is dropped; the caller reports the line number instead.
  return ParseCards(line.substr(5), choice.Cards, error) && choice.Cards.Total() > 0;
}

// "computer <turn> <kind>", the turns in order.
bool ReadKindChange(std::string_view line, KindChange& change) {
  const std::vector<std::string_view> words = Words(line, 3);
  if (words.size() != 3 || !ReadInt(words[1], change.FromTurn) || change.FromTurn < 1) return false;
  const std::optional<PlayerKind> kind = ParsePlayerKind(words[2]);
  if (!kind) return false;
  change.Kind = *kind;
  return true;
}

}  // namespace

// The rows are always taken, but the deal, the choices and the kind changes only when the driver
// has a round to resume; otherwise the changes passed in are dropped. If the third round is over
// but still resumable, rows 1 and 2 are kept and round 3 is saved as its deal and choices.
SavedGame SaveGame(const RoundDriver& driver, PlayerKind kind, std::vector<KindChange> changes) {
  SavedGame game;
  game.Kind = kind;
  const ScoreBook& book = driver.Scores();
  for (int n = 1; n <= book.RecordCount(); ++n)
    game.Rows.push_back(book.Row(n).Outcome);
  if (driver.RoundToResume()) {
    const RoundRecord& record = driver.Record();
    // The round's own row is made again when the replay scores it.
    if (record.Over() && !game.Rows.empty()) game.Rows.pop_back();
    game.Deal = record.Deal();
    game.Choices = record.HumanChoices();
    game.KindChanges = std::move(changes);
  }
  return game;
}

std::string WriteSavedGame(const SavedGame& game) {
  std::ostringstream out;
  out << kMagic << ' ' << kSaveVersion << '\n';
  out << "kind " << PlayerKindName(game.Kind) << '\n';
  // This book exists only to work out the totals printed at the end of each row, as a SavedGame
  // holds outcomes without totals.
  ScoreBook book;
  for (const RoundOutcome& row : game.Rows) {
    book.Record(row, {});
    const ScoreRow& scored = book.LastRow();
    out << "row " << row.Winner << ' ' << row.LandSeat << ' ' << row.Multiple << ' ' << row.BombCount << ' '
        << (row.OnlyLandPlayed ? 1 : 0);
    for (int total : scored.Totals)
      out << ' ' << total;
    out << ' ' << row.LandlordName << '\n';
  }
  if (game.Deal) {
    // The deal line has to come before the changes and choices, since the reader accepts those
    // only after it.
    out << "deal " << FormatDealNumber(*game.Deal) << '\n';
    for (const KindChange& change : game.KindChanges)
      out << "computer " << change.FromTurn << ' ' << PlayerKindName(change.Kind) << '\n';
    for (const RecordedChoice& choice : game.Choices)
      out << ChoiceText(choice) << '\n';
  }
  out << "end\n";
  return out.str();
}

// One line at a time, in the order the file must have them; the first line that does not fit ends the
// reading with its reason.
SavedGameText ReadSavedGame(std::string_view text) {
  SavedGameText read;
  // Returns a copy of what has been read so far along with the reason, so the rows already
  // accepted reach the caller even on failure.
  const auto fail = [&read](std::string error) {
    read.Error = std::move(error);
    return read;
  };
  if (text.empty()) return fail("the file is empty");
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Even the last line needs its newline, so a text that stops in the middle of a line is caught
    // before anything is interpreted.
    if (end == std::string_view::npos) return fail("the file is cut short");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // Two words are wanted but three are allowed for, so that extra text after the version shows up
  // as a third word and is refused.
  const std::vector<std::string_view> first = Words(lines[0], 3);
  if (first.size() != 2 || first[0] != kMagic) return fail("not a saved game of this program");
  if (first[1] != std::to_string(kSaveVersion)) return fail("a saved game of another version");
  std::size_t at = 1;
  if (at >= lines.size() || !lines[at].starts_with("kind "))
    return fail("line 2: no kind of computer player");
  const std::optional<PlayerKind> kind = ParsePlayerKind(lines[at].substr(5));
  if (!kind) return fail("line 2: an unknown kind of computer player");
  read.Game.Kind = *kind;
  ScoreBook book;
  for (++at; at < lines.size() && lines[at].starts_with("row "); ++at) {
    RoundOutcome outcome;
    std::array<int, 3> totals{};
    if (!ReadRow(lines[at], outcome, totals))
      return fail("line " + std::to_string(at + 1) + ": a damaged row");
    // The outcome is recorded first, because the stored totals are compared with those of the row
    // just added. Every earlier row must therefore have gone into the same book, in order.
    book.Record(outcome, {});
    if (book.LastRow().Totals != totals)
      return fail("line " + std::to_string(at + 1) + ": the totals do not add up");
    read.Game.Rows.push_back(std::move(outcome));
  }
  // From here on a failure still leaves the caller a complete score table.
  read.RowsRead = true;
  if (at < lines.size() && lines[at].starts_with("deal ")) {
    read.Game.Deal = ParseDealNumber(lines[at].substr(5));
    if (!read.Game.Deal) return fail("line " + std::to_string(at + 1) + ": a damaged deal number");
    // Stops at "end" or when the lines run out; the check after the block tells the two apart.
    // Without a deal line this loop is skipped, and the line after the rows must itself be "end".
    for (++at; at < lines.size() && lines[at] != "end"; ++at) {
      if (lines[at].starts_with("computer ")) {
        KindChange change;
        if (!ReadKindChange(lines[at], change))
          return fail("line " + std::to_string(at + 1) + ": a damaged change of computer player");
        read.Game.KindChanges.push_back(change);
        continue;
      }
      RecordedChoice choice;
      if (!ReadChoice(lines[at], choice))
        return fail("line " + std::to_string(at + 1) + ": a damaged choice");
      read.Game.Choices.push_back(std::move(choice));
    }
  }
  if (at >= lines.size() || lines[at] != "end") return fail("the file is cut short");
  if (at + 1 != lines.size()) return fail("line " + std::to_string(at + 2) + ": more after the end");
  read.Whole = true;
  return read;
}

}  // namespace landlord
