// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Candidates.h"

namespace landlord {
namespace {

// The two-part cursors pack two small numbers; cursor 1, the callers' start, means (1, 1).
constexpr int kCursorBase = 100;
constexpr int kTripleSize = 3;

void Unpack(int cursor, int& first, int& second) {
  if (cursor == 1) cursor = kCursorBase + 1;
  first = cursor / kCursorBase;
  second = cursor % kCursorBase;
}

// A two or a joker serves as attachment only when nothing else is left to attach.
bool BarredAttachment(int value, bool allHigh) {
  return value >= kTwoValue && !allHigh;
}

}  // namespace

bool AllHigh(const CardTally& source) {
  for (int i = 1; i <= source.ValueCount(); ++i) {
    if (source.ValueAt(i) < kTwoValue) return false;
  }
  return true;
}

bool FindTripleWith(const CardTally& source, int attachment, int& cursor, CardTally& play) {
  const int entries = source.ValueCount();
  const bool allHigh = AllHigh(source);
  int triple = 0;
  int from = 0;
  Unpack(cursor, triple, from);
  for (;;) {
    // The enumeration ends at the first entry that is not exactly a triple (a cursor below the
    // start names none).
    if (triple < 1 || from < 0 || triple > entries || source.CountAt(triple) != kTripleSize) return false;
    while (from <= entries && (from == triple || BarredAttachment(source.ValueAt(from), allHigh)))
      ++from;
    // Entries stand by descending count: once one is too small to attach, so is every later one.
    if (from <= entries && source.CountAt(from) >= attachment) {
      play.SetGroup(source.ValueAt(triple), kTripleSize);
      play.AddLast(source.ValueAt(from), attachment);  // a single or a pair, after the triple
      cursor = kCursorBase * triple + from;
      return true;
    }
    ++triple;
    from = 1;
  }
}

void TakeTripleWith(CardTally& source, int attachment, int cursor) {
  int triple = 0;
  int found = 0;
  Unpack(cursor, triple, found);
  // Taking cards from an entry moves only the entries from it on, so the later entry goes first.
  if (found > triple) {
    source.TakeFromEntry(found, attachment);
    source.TakeFromEntry(triple, kTripleSize);
  } else {
    source.TakeFromEntry(triple, kTripleSize);
    source.TakeFromEntry(found, attachment);
  }
}

// The run of triples is looked for from Start on, in a copy that loses every value tried. Its
// attachments come one value at a time from the entry Wing of what is left; a two or a joker there
// ends the attempt (every further attempt would meet the same card). A failed attempt moves Start
// past the run's start and Wing back to 1, without restoring the values it took out.
bool FindPlane(const CardTally& source, int triples, int attachment, int& cursor, CardTally& play) {
  CardTally copy = source;
  int start = 0;
  int wing = 0;
  Unpack(cursor, start, wing);
  CardTally part;
  for (;;) {
    if (!FindRun(copy, kTripleSize, triples, start, play)) {
      play.Clear();
      return false;
    }
    for (int value = start; value < start + triples; ++value)
      copy.RemoveValue(value);
    int taken = 0;
    while (taken < triples && copy.Total() > attachment && FindGroup(copy, attachment, wing, part)) {
      const int value = part.ValueAt(1);
      if (BarredAttachment(value, AllHigh(copy))) break;
      play.Add(value, attachment);
      copy.RemoveValue(value);
      ++taken;
    }
    if (taken == triples) {
      cursor = kCursorBase * start + wing;
      return true;
    }
    ++start;
    wing = 1;
  }
}

}  // namespace landlord
