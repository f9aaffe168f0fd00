// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RulesCommands.h"

#include <istream>
#include <ostream>

#include "rules/Notation.h"
#include "sim/LineReader.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Answers line-based requests about the card rules. A request is split into fields, the field
// count is checked, the cards are read into a CardTally, and a tally operation or a hand search
// gives the answer. The first problem met becomes the error line instead of a result. The Run
// functions refuse arguments before they read any input, then hand a line function to AnswerLines.
// Classify and compare keep nothing between lines, while Decomposer reuses one splitter and one
// ranked list, which it clears before a search.
std::string ErrorLine(const std::string& reason) {
  return "error: " + reason;
}

void RefuseArgs(std::string_view name, std::span<const std::string> args) {
  if (!args.empty()) throw UsageError(std::string(name) + " takes no options or arguments: " + args.front());
}

// Answers every line of In with Answer, one result line each.
int AnswerEachLine(std::istream& in, std::ostream& out, std::string (*answer)(std::string_view)) {
  return AnswerLines(in, out,
                     [answer](std::string_view line, std::ostream& to) { to << answer(line) << '\n'; });
}

}  // namespace

std::string ClassifyLine(std::string_view line) {
  const auto fields = SplitFields(line);
  if (auto error = FieldCountError(fields, 1); !error.empty()) return ErrorLine(error);
  CardTally cards;
  std::string error;
  if (!ReadCards(fields[0], cards, error)) return ErrorLine(error);
  const Pattern code = cards.PatternCode();
  // The dash for the key depends on the number of cards, the dash for the code on the pattern.
  // Cards that form no pattern therefore still show a key: the answer is "- " and the key's
  // character.
  const std::string key = cards.Total() == 0 ? "-" : std::string(1, ValueChar(cards.KeyValue()));
  return (code.Empty() ? "-" : code.Text()) + " " + key;
}

std::string CompareLine(std::string_view line) {
  const auto fields = SplitFields(line);
  if (auto error = FieldCountError(fields, 3); !error.empty()) return ErrorLine(error);
  CardTally table;
  CardTally other;
  std::string error;
  if (!ReadCards(fields[0], table, error) || !ReadCards(fields[1], other, error)) return ErrorLine(error);
  if (fields[2] != "0" && fields[2] != "1")
    return ErrorLine("allowbomb must be 0 or 1, got " + Quoted(fields[2]));
  table.AllowBomb = fields[2] == "1";
  return std::to_string(static_cast<int>(table.Compare(other)));
}

Decomposer::Decomposer() {
  // The callback captures this, so it fills the Lots of the object it was built in, and that
  // object has to stay where it is.
  Splitter.OnFound = [this](HandSplitter& sender, const LotPath& path, int) { Lots.Collect(sender, path); };
}

void Decomposer::Answer(std::string_view line, std::ostream& out) {
  const auto fields = SplitFields(line);
  const bool lead = !fields.empty() && fields[0] == "lead";
  const bool beat = !fields.empty() && fields[0] == "beat";
  if (!lead && !beat) {
    out << ErrorLine(fields.empty() ? "missing fields: expected lead or beat"
                                    : "expected lead or beat, got " + Quoted(fields[0]))
        << '\n';
    return;
  }
  // The first field is settled before the count because the count depends on it: lead needs two
  // fields, beat three.
  std::string error = FieldCountError(fields, lead ? 2 : 3);
  CardTally hand;
  CardTally target;
  // The order of the tests guards the field accesses: a wrong count leaves an error and stops
  // before fields[1], and a lead never reaches fields[2], which it doesn't have.
  if (error.empty() && ReadCards(fields[1], hand, error, kMaxHand) &&
      (lead || ReadCards(fields[2], target, error))) {
    // Lots are collected while the search runs, so the list must be empty and its ranking mode set
    // before either search starts.
    Lots.Clear();
    Lots.Mode = lead ? Ranking::Lead : Ranking::Beat;
    if (lead) {
      Splitter.Decompose(hand);
    } else {
      Splitter.SearchBeating(hand, target);
    }
    Write(out);
  } else {
    out << ErrorLine(error) << '\n';
  }
}

void Decomposer::Write(std::ostream& out) const {
  out << Lots.Count() << '\n';
  for (int i = 1; i <= Lots.Count(); ++i) {
    const Lot& lot = Lots.Items(i);
    out << lot.Rating() << ' ' << Lots.TailScores(i) << ' ' << Lots.HeadScores(i);
    for (int k = 1; k <= lot.Count(); ++k)
      out << ' ' << FormatCards(lot.Items(k));
    out << '\n';
  }
}

int RunClassify(std::istream& in, std::ostream& out, std::span<const std::string> args) {
  RefuseArgs("classify", args);
  return AnswerEachLine(in, out, ClassifyLine);
}

int RunCompare(std::istream& in, std::ostream& out, std::span<const std::string> args) {
  RefuseArgs("compare", args);
  return AnswerEachLine(in, out, CompareLine);
}

int RunDecompose(std::istream& in, std::ostream& out, std::span<const std::string> args) {
  RefuseArgs("decompose", args);
  Decomposer decomposer;
  return AnswerLines(in, out,
                     [&decomposer](std::string_view line, std::ostream& to) { decomposer.Answer(line, to); });
}

}  // namespace landlord::sim
