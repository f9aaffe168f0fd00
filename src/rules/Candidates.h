// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate plays of one pattern family that a tally can supply, one at a time.
//
// Each finder builds the candidate that its cursor names into Play and leaves the cursor naming it;
// the caller adds 1 to the cursor to ask for the next one. The cursor encodings differ by family
// (an entry number, a start value, or 100 * first + second for the two-part patterns), and where a
// candidate may come from is part of the rules: the lot search reports lots in the order these
// finders produce their candidates. The finders are pure: same source and cursor, same candidate.
#pragma once

#include <algorithm>
#include <bit>

#include "rules/CardTally.h"

namespace landlord {

// Every value held is a two or a joker (also for an empty tally).
bool AllHigh(const CardTally& source);

// Families "0" and "9" without building the play: whether there is one, and (runs) where it starts.
// The search looks at a candidate before it builds it, as most are skipped or pruned.
inline bool LocateGroup(const CardTally& source, int size, int cursor) {
  return cursor >= 1 && cursor <= source.ValueCount() && source.CountAt(cursor) >= size;
}
// The run is looked for on the bit set of the values held Size times: every value a run of Length
// can start at, at once, the lowest from Cursor on taken.
inline bool LocateRun(const CardTally& source, int size, int length, int& cursor) {
  const int from = std::max(cursor, 0);
  if (from + length > kTwoValue) return false;  // a run never reaches a two
  const std::uint32_t held = source.ValuesHeldAtLeast(size);
  std::uint32_t starts = held & ~0u << from & ((1u << (kTwoValue - length + 1)) - 1);
  for (int k = 1; k < length; ++k)
    starts &= held >> k;
  if (starts == 0) return false;
  cursor = std::countr_zero(starts);
  return true;
}

// Family "0": Size cards of the entry Cursor, which must hold at least Size cards.
inline bool FindGroup(const CardTally& source, int size, int cursor, CardTally& play) {
  if (!LocateGroup(source, size, cursor)) return false;
  play.SetGroup(source.ValueAt(cursor), size);
  return true;
}
// Family "9": Size cards of each of Length consecutive values, the lowest start from Cursor on.
inline bool FindRun(const CardTally& source, int size, int length, int& cursor, CardTally& play) {
  if (!LocateRun(source, size, length, cursor)) return false;
  play.SetRun(cursor, length, size);
  return true;
}
// Family "1": a triple with one attachment of Attachment cards; Cursor is 100 * triple entry +
// attachment entry.
bool FindTripleWith(const CardTally& source, int attachment, int& cursor, CardTally& play);
// Takes the candidate FindTripleWith left at Cursor out of Source, as Subtract of it would, without
// looking its values up.
void TakeTripleWith(CardTally& source, int attachment, int cursor);
// Family "2": Triples consecutive triples with one attachment each; Cursor is 100 * lowest start
// value + the entry the attachments are taken from.
bool FindPlane(const CardTally& source, int triples, int attachment, int& cursor, CardTally& play);

}  // namespace landlord
