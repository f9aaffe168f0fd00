// SPDX-License-Identifier: GPL-3.0-or-later
// CardTally: the tally of a set of cards, the one representation of hands, selections, plays and the
// deck's unplayed cards.
//
// Only values are counted; suits play no part in any rule. Entries (value, count) are kept sorted by
// count, then value, both descending, and the classifier, the comparison and the lot search all read
// entries by position ("entry 1 is the most numerous value"), so that order is part of the rules.
// A tally is a small fixed-size value: the lot search copies and classifies tallies at every step,
// so nothing here allocates.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rules/CardValue.h"
#include "rules/Pattern.h"

namespace landlord {

// What CardTally::Compare answers: the tally is the play to beat, the other the play offered. The
// values are those landlord-sim's compare prints.
enum class Comparison : std::uint8_t { NotComparable = 0, Equal = 1, OtherBeats = 2, SelfBeats = 3 };

class CardTally {
 public:
  // When set, Compare lets four of a kind or the rocket beat a play of another pattern. Clear and
  // Assign leave it as it is.
  bool AllowBomb = false;

  // Construction and change.
  void Clear() {
    // Three vector stores: the search clears a tally at every candidate.
    ByValue = {};
    Values = {};
    Counts = {};
    TotalCards = 0;
    Entries = 0;
  }
  void Add(int value, int count);
  bool AddCard(int value);  // false, and no change, for a value outside 1..15
  void RemoveCard(int value);
  void RemoveValue(int value);
  void Subtract(const CardTally& other);
  // Takes Count cards of the value of entry I (1..ValueCount, holding at least Count cards): what
  // Subtract of a group of that value does, without looking the value up.
  void TakeFromEntry(int i, int count);
  void Assign(const CardTally& other);  // copies the cards, not AllowBomb
  // Builders for the lot search, which makes a candidate play at every step: the tally becomes
  // Count cards of Value, or Count cards of each of Length values from Low up. AllowBomb stays.
  void SetGroup(int value, int count) {
    Clear();
    if (value < kLowestValue || value > kHighestValue || count <= 0) return;
    ByValue[value] = static_cast<std::uint8_t>(count);
    Values[1] = static_cast<std::uint8_t>(value);
    Counts[1] = static_cast<std::uint8_t>(count);
    Entries = 1;
    TotalCards = count;
  }
  // SetGroup of one card of Value, a card's value (1..15).
  void SetSingle(int value) {
    Clear();
    ByValue[value] = 1;
    Values[1] = static_cast<std::uint8_t>(value);
    Counts[1] = 1;
    Entries = 1;
    TotalCards = 1;
  }
  void SetRun(int low, int length, int count);
  // Adds Count cards of Value, which is not held and whose entry goes after every entry held (a
  // smaller count than the last entry's, or as many cards of a lower value): what Add does, without
  // looking for the entry's place.
  void AddLast(int value, int count) {
    ++Entries;
    Values[Entries] = static_cast<std::uint8_t>(value);
    Counts[Entries] = static_cast<std::uint8_t>(count);
    ByValue[value] = static_cast<std::uint8_t>(count);
    TotalCards += count;
  }

  // Queries. Entry numbers run 1..ValueCount().
  int Total() const { return TotalCards; }
  int ValueCount() const { return Entries; }
  int ValueAt(int i) const { return Values[i]; }
  int CountAt(int i) const { return Counts[i]; }
  int CountOf(int value) const { return value >= 1 && value <= kHighestValue ? ByValue[value] : 0; }
  int IndexOfValue(int value) const;
  int EntriesWithAtLeast(int n) const;
  // Bit set of the values held at least N times (bit v for value v).
  std::uint32_t ValuesHeldAtLeast(int n) const;
  // The values of this tally less Part (a part of it), when it holds each of them once; else 0.
  std::uint32_t SinglesWithout(const CardTally& part) const;
  // The values of this tally less Part (a part of it) held once, twice, three times, and more often.
  std::array<std::uint32_t, 4> ValuesByCountWithout(const CardTally& part) const;
  bool NoneAbove(int value) const;
  // Whether Start .. Start+Length-1 are each held MinCount times; a run never reaches a two. On a gap,
  // Start moves to the first value after it.
  bool HasRun(int& start, int length, int minCount) const;

  Pattern PatternCode() const;
  int KeyValue() const;
  // This tally is the play to beat, Other the play offered: not comparable, equal, Other beats this
  // play, or this play beats Other.
  Comparison Compare(const CardTally& other) const {
    // A pattern code fixes the number of cards, so plays of different sizes never share a pattern:
    // without bombs they are not comparable, and neither needs classifying. The computer players
    // compare plays of their lots with each other by the thousand, mostly of different sizes.
    if (TotalCards == 0) return Comparison::OtherBeats;
    if (!AllowBomb && other.TotalCards != TotalCards) return Comparison::NotComparable;
    return CompareClassified(other);
  }
  int Worth() const { return (TotalCards - 1) * 2; }
  // A card's weakness: the lower its value, the weaker.
  static constexpr int CardWeakness(int value) { return 16 - value; }
  // The mean weakness of the cards, rounded up.
  int Weakness() const {
    // The average of equal cards needs no rounding; a group is the play scored most often.
    return Entries == 1 ? CardWeakness(Values[1]) : MixedWeakness();
  }

  // Same cards (AllowBomb aside).
  bool SameCards(const CardTally& other) const { return ByValue == other.ByValue; }
  // The cards held of every value in one word, four bits a value: equal words, same cards.
  std::uint64_t PackedCounts() const {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, ByValue.data(), sizeof low);
    std::memcpy(&high, ByValue.data() + sizeof low, sizeof high);
    return low | high << 4;  // every count is below 16
  }
  // The counts of the values held, three bits each, the lowest value's first (in the highest bits):
  // the same for tallies whose values differ but stand in the same order.
  std::uint64_t CountsInOrder() const {
    std::uint64_t counts = 0;
    for (std::uint32_t left = ValuesHeldAtLeast(1); left != 0; left &= left - 1)
      counts = counts << 3 | ByValue[__builtin_ctz(left)];
    return counts;
  }

 private:
  void SortEntries();
  int MixedWeakness() const;
  Comparison CompareClassified(const CardTally& other) const;
  void DropEntry(int i);

  void SortLargeCounts();
  void SetCount(int value, int count);
  void MoveEntry(int value, int held, int count);
  void InsertEntry(int value, int count);

  // Bytes keep a tally small enough to copy freely: the search copies one at every step.
  std::array<std::uint8_t, 16> ByValue{};  // cards held of each value
  std::array<std::uint8_t, 16> Values{};   // 1-based entries
  std::array<std::uint8_t, 16> Counts{};
  int TotalCards = 0;
  int Entries = 0;
};

inline int CardTally::EntriesWithAtLeast(int n) const {
  if (n == 1) return Entries;
  int i = 0;
  while (i < Entries && Counts[i + 1] >= n)
    ++i;
  return i;
}

inline std::uint32_t CardTally::ValuesHeldAtLeast(int n) const {
  // Inline, so that the walk asking for several thresholds of one tally loads its counts once.
#if defined(__SSE2__)
  // Counts are below 128 in any tally of cards, so the signed byte comparison holds.
  const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ByValue.data()));
  return static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_cmpgt_epi8(counts, _mm_set1_epi8(static_cast<char>(n - 1)))));
#else
  std::uint32_t values = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (ByValue[value] >= n) values |= 1u << value;
  }
  return values;
#endif
}

inline std::array<std::uint32_t, 4> CardTally::ValuesByCountWithout(const CardTally& part) const {
#if defined(__SSE2__)
  const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ByValue.data()));
  const __m128i left =
      _mm_sub_epi8(counts, _mm_loadu_si128(reinterpret_cast<const __m128i*>(part.ByValue.data())));
  const auto held = [left](int count) {
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(left, _mm_set1_epi8(static_cast<char>(count)))));
  };
  const std::uint32_t more =
      static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(left, _mm_set1_epi8(3))));
  return {held(1), held(2), held(3), more};
#else
  std::array<std::uint32_t, 4> values{};
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    const int left = ByValue[value] - part.ByValue[value];
    if (left > 0) values[left < 4 ? left - 1 : 3] |= 1u << value;
  }
  return values;
#endif
}

inline std::uint32_t CardTally::SinglesWithout(const CardTally& part) const {
#if defined(__SSE2__)
  const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ByValue.data()));
  const __m128i left = _mm_sub_epi8(counts, _mm_loadu_si128(reinterpret_cast<const __m128i*>(part.ByValue.data())));
  if (_mm_movemask_epi8(_mm_cmpgt_epi8(left, _mm_set1_epi8(1))) != 0) return 0;
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(left, _mm_setzero_si128())));
#else
  std::uint32_t values = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    const int left = ByValue[value] - part.ByValue[value];
    if (left > 1) return 0;
    if (left == 1) values |= 1u << value;
  }
  return values;
#endif
}

// Entry I goes, and the entries after it move up one slot; the slots past the entries stay 0. The
// search empties an entry at most of its steps, so this is one byte shift of each array.
inline void CardTally::DropEntry(int i) {
#if defined(__SSE2__)
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m128i from = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(i - 1)));
  for (std::array<std::uint8_t, 16>* bytes : {&Values, &Counts}) {
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes->data()));
    const __m128i moved =
        _mm_or_si128(_mm_and_si128(from, _mm_srli_si128(old, 1)), _mm_andnot_si128(from, old));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes->data()), moved);
  }
#else
  for (int k = i; k < Entries; ++k) {
    Values[k] = Values[k + 1];
    Counts[k] = Counts[k + 1];
  }
  Values[Entries] = 0;
  Counts[Entries] = 0;
#endif
  --Entries;
}

inline void CardTally::TakeFromEntry(int i, int count) {
  const int value = Values[i];
  const int left = Counts[i] - count;
  TotalCards -= count;
  ByValue[value] = static_cast<std::uint8_t>(left);
  if (left == 0) return DropEntry(i);
  // The entry moves toward the end past the entries that now go before it.
  while (i < Entries && (Counts[i + 1] > left || (Counts[i + 1] == left && Values[i + 1] > value))) {
    Values[i] = Values[i + 1];
    Counts[i] = Counts[i + 1];
    ++i;
  }
  Values[i] = static_cast<std::uint8_t>(value);
  Counts[i] = static_cast<std::uint8_t>(left);
}

inline bool CardTally::HasRun(int& start, int length, int minCount) const {
  if (start + length > kTwoValue) return false;
  for (int k = 0; k < length; ++k) {
    if (CountOf(start + k) < minCount) {
      start = start + k + 1;
      return false;
    }
  }
  return true;
}

}  // namespace landlord
