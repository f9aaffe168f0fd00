// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the 32 play patterns that the computer players build, with their weights.
//
// Rows are numbered 1..32 and their order is fixed: the lot search walks rows 1..31 by number (they
// stand by descending card count), and row 32, the rocket, is never walked. The rows are kept as
// comma-text lines and split when a table is constructed, as the rest of the program's tables are.
#pragma once

#include <array>
#include <string_view>

#include "rules/Pattern.h"

namespace landlord {

struct PatternRow {
  Pattern Code;
  int CardCount = 0;
  int GroupSize = 0;
  int Strength = 0;
  int PlayOrder = 0;
};

inline constexpr int kPatternRows = 32;
inline constexpr int kWalkedRows = 31;  // the rocket row is never walked by the search
// Rows of the plays that the searches build or count themselves.
inline constexpr int kTripleWithPairRow = 25;
inline constexpr int kBombRow = 27;
inline constexpr int kTripleWithSingleRow = 28;
inline constexpr int kTripleRow = 29;
inline constexpr int kPairRow = 30;
inline constexpr int kSingleRow = 31;
inline constexpr int kRocketRow = 32;

extern const std::array<std::string_view, kPatternRows> PatternLines;

class PatternTable {
 public:
  PatternTable();

  // Row number 1..32 whose code equals Code, or -1 (also for "411", "422" and the empty code).
  int IndexOfCode(Pattern code) const;
  // Copies row Index into Def when 1 <= Index <= 32; otherwise Def keeps what it held.
  void GetDef(int index, PatternRow& def) const;
  void GetDefByCode(Pattern code, PatternRow& def) const { GetDef(IndexOfCode(code), def); }
  // (2 * (Remaining + c - 1) * (c - 1)) div c, with c the card count of row Index.
  int WorthBound(int remaining, int index) const;

  // Row Index, 1..32 (no range check).
  const PatternRow& Row(int index) const { return Rows[index - 1]; }

 private:
  std::array<PatternRow, kPatternRows> Rows;
};

}  // namespace landlord
