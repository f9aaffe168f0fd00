// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the tool's input: one request a line, fields separated by blanks, card sets in the
// one-character notation.
//
// Every line is answered, a bad one with "error: <reason>", so the reader never throws and never
// gives up on a line: it only splits, counts and parses, and says what is wrong. A line longer than
// kMaxLineLength is answered "error: line too long"; the reader reads it in chunks and keeps none of
// it past the limit, so no input line costs more memory than that.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CardTally.h"

namespace landlord::sim {

// The longest line answered, not counting its line break.
inline constexpr std::size_t kMaxLineLength = 1024 * 1024;

class LineReader {
 public:
  explicit LineReader(std::istream& in) : In(in) {}
  // The next line without its line break (a trailing carriage return is dropped too); false at the
  // end of input. A line over kMaxLineLength is read to its end and dropped: Line is then empty and
  // TooLong() true.
  bool Next(std::string& line);
  bool TooLong() const { return LineTooLong; }

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;

  // Appends the chunk's first Count bytes to Line, unless the line is already too long.
  void Keep(std::string& line, std::size_t count);

  std::istream& In;
  bool LineTooLong = false;
  std::vector<char> Chunk = std::vector<char>(kChunkSize);
};

// Answers every line of In: Answer writes the answer to a line (one or more lines of text), and a
// line too long gets "error: line too long". The answers are flushed whenever the next line has not
// arrived yet, so a program that talks to the tool line by line gets each answer at once. Stops at
// the end of input (kExitOk) or as soon as Out fails (kExitOutputFailed).
using AnswerFunction = std::function<void(std::string_view line, std::ostream& out)>;
int AnswerLines(std::istream& in, std::ostream& out, const AnswerFunction& answer);

// The blank-separated fields of a line.
std::vector<std::string_view> SplitFields(std::string_view line);
// Error text when the line has not exactly Expected fields; empty when it has.
std::string FieldCountError(const std::vector<std::string_view>& fields, std::size_t expected);
// Reads a card set; on failure Error says why. At most MaxCards cards are accepted.
bool ReadCards(std::string_view field, CardTally& cards, std::string& error, int maxCards = 54);
// A field for an error message: printable characters as they are, others as \xNN, cut to a length
// a reader can take in.
std::string Quoted(std::string_view field);

}  // namespace landlord::sim
