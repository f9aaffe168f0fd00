// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CardTally.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace landlord {
namespace {

// A code read at compile time: the classifier runs at every step of the computer players' ratings.
consteval Pattern Code(const char* text) {
  return Pattern(text);
}

bool InRange(int value) {
  return value >= kLowestValue && value <= kHighestValue;
}

}  // namespace

void CardTally::Add(int value, int count) {
  if (!InRange(value) || count <= 0) return;
  TotalCards += count;
  SetCount(value, ByValue[value] + count);
}

bool CardTally::AddCard(int value) {
  if (!InRange(value)) return false;
  Add(value, 1);
  return true;
}

void CardTally::RemoveCard(int value) {
  if (CountOf(value) == 0) return;
  --TotalCards;
  SetCount(value, ByValue[value] - 1);
}

void CardTally::RemoveValue(int value) {
  const int held = CountOf(value);
  if (held == 0) return;
  TotalCards -= held;
  SetCount(value, 0);
}

// With vectors, every count at once and the entries read off anew; otherwise a play of one or two
// values moves its entries into place and a longer one re-orders the whole tally.
void CardTally::Subtract(const CardTally& other) {
#if defined(__SSE2__)
  const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ByValue.data()));
  const __m128i taken = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other.ByValue.data()));
  const __m128i left = _mm_subs_epu8(held, taken);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(ByValue.data()), left);
  const __m128i sums = _mm_sad_epu8(left, _mm_setzero_si128());
  TotalCards = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
  SortEntries();
#else
  constexpr int kMovedEntries = 2;
  const bool few = other.Entries <= kMovedEntries;
  for (int i = 1; i <= other.Entries; ++i) {
    const int value = other.Values[i];
    const int held = ByValue[value];
    if (held == 0) continue;
    const int left = held > other.Counts[i] ? held - other.Counts[i] : 0;
    TotalCards -= held - left;
    if (few) {
      SetCount(value, left);
    } else {
      ByValue[value] = static_cast<std::uint8_t>(left);
    }
  }
  if (!few) SortEntries();
#endif
}

// The count of Value becomes Count, and its entry moves to where the order puts it. With vectors,
// for the counts a set of cards holds: the entry leaves its place (the entries after it close up)
// and takes the place after every entry that goes before it (the entries from there move up), each
// step on all the entries at once. Otherwise it moves entry by entry: toward the end when the count
// falls (out of the entries at 0), toward the front when it rises.
void CardTally::SetCount(int value, int count) {
  const int held = ByValue[value];
  ByValue[value] = static_cast<std::uint8_t>(count);
#if defined(__SSE2__)
  // An entry's order key (count, then value) fits a byte compared signed while every count is below
  // eight, the old and new ones of Value and the largest held (the first entry's).
  constexpr int kKeyedCounts = 7;
  if ((held | count | Counts[1]) <= kKeyedCounts) return MoveEntry(value, held, count);
#endif
  if (held == 0) return InsertEntry(value, count);
  int i = 1;
  while (Values[i] != value)
    ++i;
  if (count < held) {
    while (i < Entries &&
           (count == 0 || Counts[i + 1] > count || (Counts[i + 1] == count && Values[i + 1] > value))) {
      Values[i] = Values[i + 1];
      Counts[i] = Counts[i + 1];
      ++i;
    }
  } else {
    while (i > 1 && (Counts[i - 1] < count || (Counts[i - 1] == count && Values[i - 1] < value))) {
      Values[i] = Values[i - 1];
      Counts[i] = Counts[i - 1];
      --i;
    }
  }
  if (count == 0) {
    Values[Entries] = 0;
    Counts[Entries] = 0;
    --Entries;
    return;
  }
  Values[i] = static_cast<std::uint8_t>(value);
  Counts[i] = static_cast<std::uint8_t>(count);
}

#if defined(__SSE2__)
void CardTally::MoveEntry(int value, int held, int count) {
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Values.data()));
  __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Counts.data()));
  const auto select = [](__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  };
  if (held != 0) {
    // Entry 0 is never used, so the value is found at its entry only.
    const int at = __builtin_ctz(static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_set1_epi8(static_cast<char>(value))))));
    const __m128i after = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(at - 1)));
    values = select(after, _mm_srli_si128(values, 1), values);
    counts = select(after, _mm_srli_si128(counts, 1), counts);
    --Entries;
  }
  if (count != 0) {
    // Keys of the entries, 0 past the last: those above the new entry's are the entries before it.
    const __m128i keys = _mm_add_epi8(_mm_slli_epi16(counts, 4), values);
    const int key = count << 4 | value;
    const unsigned before = static_cast<unsigned>(_mm_movemask_epi8(
                                _mm_cmpgt_epi8(keys, _mm_set1_epi8(static_cast<char>(key))))) &
                            ((2u << Entries) - 1);
    const int at = __builtin_ctz(~before & 0xFFFEu);
    const __m128i from = _mm_cmpgt_epi8(index, _mm_set1_epi8(static_cast<char>(at - 1)));
    const __m128i here = _mm_cmpeq_epi8(index, _mm_set1_epi8(static_cast<char>(at)));
    values = select(from, _mm_slli_si128(values, 1), values);
    counts = select(from, _mm_slli_si128(counts, 1), counts);
    values = select(here, _mm_set1_epi8(static_cast<char>(value)), values);
    counts = select(here, _mm_set1_epi8(static_cast<char>(count)), counts);
    ++Entries;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(Values.data()), values);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(Counts.data()), counts);
}
#endif

void CardTally::InsertEntry(int value, int count) {
  if (count == 0) return;
  int at = 1;
  while (at <= Entries && (Counts[at] > count || (Counts[at] == count && Values[at] > value)))
    ++at;
  for (int i = Entries; i >= at; --i) {
    Values[i + 1] = Values[i];
    Counts[i + 1] = Counts[i];
  }
  Values[at] = static_cast<std::uint8_t>(value);
  Counts[at] = static_cast<std::uint8_t>(count);
  ++Entries;
}

void CardTally::Assign(const CardTally& other) {
  const bool allowBomb = AllowBomb;
  *this = other;
  AllowBomb = allowBomb;
}

// A run holds each value equally often, so its entries stand from the highest value down.
void CardTally::SetRun(int low, int length, int count) {
  Clear();
  for (int k = 0; k < length; ++k) {
    const int value = low + length - 1 - k;
    ByValue[value] = static_cast<std::uint8_t>(count);
    Values[k + 1] = static_cast<std::uint8_t>(value);
    Counts[k + 1] = static_cast<std::uint8_t>(count);
  }
  Entries = length;
  TotalCards = length * count;
}

// Entries by count descending, then value descending. Values are unique, so this order is total and
// the same as any exchange sort over these keys gives. A real set of cards holds at most four of a
// value, so the entries are read off one bit set of values per count, highest value first.
void CardTally::SortEntries() {
  constexpr int kMaxGroup = 4;
  std::array<std::uint32_t, kMaxGroup + 1> withCount{};
  std::uint32_t held = 0;
#if defined(__SSE2__)
  const __m128i counts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ByValue.data()));
  for (int count = 1; count <= kMaxGroup; ++count) {
    withCount[count] =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(counts, _mm_set1_epi8(count))));
    held |= withCount[count];
  }
  const std::uint32_t any =
      static_cast<std::uint32_t>(0xFFFF & ~_mm_movemask_epi8(_mm_cmpeq_epi8(counts, _mm_setzero_si128())));
#else
  std::uint32_t any = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    const int count = ByValue[value];
    if (count != 0) any |= 1u << value;
    if (count >= 1 && count <= kMaxGroup) withCount[count] |= 1u << value;
  }
  held = withCount[1] | withCount[2] | withCount[3] | withCount[4];
#endif
  if (any != held) return SortLargeCounts();
  // One word holds the four bit sets, the larger counts higher, so that its bits from the highest
  // down are the entries in order: one loop, as long as the entries, whatever their counts.
  constexpr int kValueBits = 16;
  std::uint64_t entries = 0;
  for (int count = kMaxGroup; count >= 1; --count)
    entries = entries << kValueBits | withCount[count];
  Values = {};
  Counts = {};
  int filled = 0;
  while (entries != 0) {
    const int bit = 63 - __builtin_clzll(entries);
    entries &= ~(std::uint64_t{1} << bit);
    ++filled;
    Values[filled] = static_cast<std::uint8_t>(bit % kValueBits);
    Counts[filled] = static_cast<std::uint8_t>(bit / kValueBits + 1);
  }
  Entries = filled;
}

// Tallies that are not sets of cards (the tools may add any count): insertion by count.
void CardTally::SortLargeCounts() {
  Values.fill(0);
  Counts.fill(0);
  int filled = 0;
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    const int count = ByValue[value];
    if (count == 0) continue;
    int slot = ++filled;
    while (slot > 1 && Counts[slot - 1] < count) {
      Values[slot] = Values[slot - 1];
      Counts[slot] = Counts[slot - 1];
      --slot;
    }
    Values[slot] = static_cast<std::uint8_t>(value);
    Counts[slot] = static_cast<std::uint8_t>(count);
  }
  Entries = filled;
}

int CardTally::IndexOfValue(int value) const {
  for (int i = 1; i <= Entries; ++i) {
    if (Values[i] == value) return i;
  }
  return -1;
}

bool CardTally::NoneAbove(int value) const {
  for (int v = value + 1; v <= kHighestValue; ++v) {
    if (CountOf(v) > 0) return false;
  }
  return true;
}

Pattern CardTally::PatternCode() const {
  const int n = TotalCards;
  const int d = Entries;
  // Runs of triples are checked on a copy of the start value: HasRun moves it on failure.
  auto tripleRunFrom = [this](int entry, int length) {
    int start = Values[entry];
    return HasRun(start, length, 3);
  };
  switch (n) {
    case 1:
      return Code("010");
    case 2:
      if (d == 1) return Code("020");
      if (Values[2] == kSmallJoker) return kRocketCode;
      break;
    case 3:
      if (d == 1) return Code("030");
      break;
    case 4:
      if (d == 1) return Code("040");
      if (Counts[1] == 3) return Code("131");
      break;
    case 5:
      if (d == 2 && Counts[1] == 3) return Code("132");
      break;
    case 6:
      if (d == 3 && Counts[1] == 4) return Code("411");
      break;
    case 8:
      if (Counts[1] == 4 && Counts[2] == 2 && d == 3) return Code("422");
      if (tripleRunFrom(2, 2)) return Code("2C1");
      break;
    case 10:
      if (tripleRunFrom(2, 2) && Counts[3] == 2 && d == 4) return Code("2C2");
      break;
    case 12:
      if (tripleRunFrom(3, 3)) return Code("2D1");
      break;
    case 15:
      if (tripleRunFrom(3, 3) && Counts[4] == 2 && Counts[5] == 2) return Code("2D2");
      break;
    case 16:
      if (tripleRunFrom(4, 4)) return Code("2E1");
      break;
    default:
      break;
  }
  if (n > 4 && Values[1] < kTwoValue) {
    for (int group = 1; group <= 3; ++group) {
      if (d * group != n) continue;
      int start = Values[d];
      if (HasRun(start, d, group)) {
        return Pattern::FromChars('9', static_cast<char>('0' + group), static_cast<char>('A' + d));
      }
    }
  }
  return {};
}

int CardTally::KeyValue() const {
  const Pattern code = PatternCode();
  switch (code.Family()) {
    case '9':
      return Values[Entries];
    case '0':
    case '1':
    case '4':
      return Values[1];
    case '2':
      return Values[code.Second() - 'A'];
    default:
      for (int value = kLowestValue; value <= kHighestValue; ++value) {
        if (ByValue[value] > 0) return value;
      }
      return 0;
  }
}

// Compare of a non-empty play. Two single cards are both "010".
Comparison CardTally::CompareClassified(const CardTally& other) const {
  if (TotalCards == 1 && other.TotalCards == 1) {
    if (other.Values[1] != Values[1])
      return other.Values[1] > Values[1] ? Comparison::OtherBeats : Comparison::SelfBeats;
    return Comparison::Equal;
  }
  const Pattern self = PatternCode();
  const Pattern offered = other.PatternCode();
  if (self.Empty() || offered.Empty()) return Comparison::NotComparable;
  if (self == offered) {
    if (other.Values[1] > Values[1]) return Comparison::OtherBeats;
    if (other.Values[1] < Values[1]) return Comparison::SelfBeats;
    return Comparison::Equal;
  }
  if (!AllowBomb) return Comparison::NotComparable;
  if (self == kRocketCode) return Comparison::SelfBeats;
  if (offered == kRocketCode) return Comparison::OtherBeats;
  if (self == kBombCode) return Comparison::SelfBeats;
  if (offered == kBombCode) return Comparison::OtherBeats;
  return Comparison::NotComparable;
}

int CardTally::MixedWeakness() const {
  if (TotalCards == 0) return 0;
  int sum = 0;
  for (int i = 1; i <= Entries; ++i)
    sum += CardWeakness(Values[i]) * Counts[i];
  return (sum + TotalCards - 1) / TotalCards;
}

}  // namespace landlord
