// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/LineReader.h"

#include <cstdio>
#include <ostream>

#include "rules/Notation.h"
#include "sim/Subcommand.h"

namespace landlord::sim {
namespace {

// Reads requests line by line in bounded memory, hands each to an answer function and supplies the
// field splitting, card parsing and error wording for those answers. AnswerLines loops over
// LineReader::Next, which gathers a line chunk by chunk through Keep. Next resets TooLong, so the
// flag speaks only of the latest line. The fields from SplitFields are views into the line and
// last only as long as its text stays unchanged.
constexpr std::size_t kQuotedLength = 24;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

// A chunk ends at a line break (read, not stored), at the end of input, or full, which getline reports
// as a failure without the end of input; only then does the line go on.
bool LineReader::Next(std::string& line) {
  line.clear();
  LineTooLong = false;
  // Tells an empty line from the end of input: the empty line still extracts its line break.
  bool any = false;
  for (;;) {
    In.getline(Chunk.data(), static_cast<std::streamsize>(Chunk.size()));
    const auto extracted = static_cast<std::size_t>(In.gcount());
    any = any || extracted > 0;
    const bool broken = !In.fail() && !In.eof();
    const bool full = In.fail() && !In.eof() && !In.bad();
    // gcount includes the line break, which is not stored: "abc" with its break extracts 4 bytes
    // and keeps 3. A last line without a break keeps all it extracted.
    Keep(line, broken ? extracted - 1 : extracted);
    if (!full) break;
    // The full chunk set failbit, and getline would extract nothing more until it is cleared.
    In.clear();
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Checked after the carriage return is gone, so the spare byte Keep allows counts only if it was
  // real text.
  if (line.size() > kMaxLineLength) {
    LineTooLong = true;
    line.clear();
  }
  return true;
}

// One byte over the limit is kept, for the carriage return of a line that is exactly as long as the limit.
void LineReader::Keep(std::string& line, std::size_t count) {
  if (LineTooLong) return;
  if (line.size() + count > kMaxLineLength + 1) {
    LineTooLong = true;
    line.clear();
    return;
  }
  line.append(Chunk.data(), count);
}

int AnswerLines(std::istream& in, std::ostream& out, const AnswerFunction& answer) {
  LineReader reader(in);
  std::string line;
  while (reader.Next(line)) {
    if (reader.TooLong()) {
      out << "error: line too long\n";
    } else {
      answer(line, out);
    }
    // Nothing left in the input buffer means the next read may wait, so the answers go out first;
    // while input is buffered, flushing is put off.
    if (in.rdbuf()->in_avail() <= 0) out.flush();
    if (!out) return kExitOutputFailed;
  }
  out.flush();
  return out ? kExitOk : kExitOutputFailed;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i]))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]))
      ++i;
    // Trailing blanks leave start at the line's end, and no empty field is added for them.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

std::string FieldCountError(const std::vector<std::string_view>& fields, std::size_t expected) {
  if (fields.size() == expected) return {};
  return (fields.size() < expected ? "missing fields: expected " : "extra fields: expected ") +
         std::to_string(expected) + ", got " + std::to_string(fields.size());
}

bool ReadCards(std::string_view field, CardTally& cards, std::string& error, int maxCards) {
  std::string reason;
  if (!ParseCards(field, cards, reason)) {
    error = reason + " in " + Quoted(field);
    return false;
  }
  if (cards.Total() > maxCards) {
    error = "more than " + std::to_string(maxCards) + " cards in " + Quoted(field);
    return false;
  }
  return true;
}

std::string Quoted(std::string_view field) {
  std::string text = "\"";
  for (std::size_t i = 0; i < field.size() && i < kQuotedLength; ++i) {
    // Unsigned, so that a byte such as 0xE4 prints as \xE4 and not as a negative, sign-extended
    // number.
    const auto c = static_cast<unsigned char>(field[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      text += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    }
  }
  if (field.size() > kQuotedLength) text += "...";
  return text + "\"";
}

}  // namespace landlord::sim
