// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PlayCountBound.h"

#include <algorithm>

namespace landlord {
namespace {

constexpr int kTriple = 3;
constexpr int kMaxWingedTriples = 4;  // "2E1": four triples with four single cards
constexpr int kNibble = 4;

// Cards of value V in a packed tally: four bits a value, value 1 lowest.
constexpr std::uint64_t One(int value) {
  return std::uint64_t{1} << (kNibble * (value - 1));
}

// An empty slot holds no cards, and an empty rest is never looked up. A table of such slots needs
// no initialisation at run time, so a thread reaches its own without a check.
struct BoundEntry {
  std::uint64_t Cards;
  std::uint32_t Rest;  // sizes of the values below the cards, owed places and start row
  std::int8_t Plays;
};
constexpr std::size_t kBoundSlots = 1u << 12;

BoundEntry& BoundSlot(std::uint64_t cards, std::uint32_t rest) {
  thread_local std::array<BoundEntry, kBoundSlots> slots{};
  const std::uint64_t mixed = (cards ^ static_cast<std::uint64_t>(rest) << 29) * 0x9E3779B97F4A7C15ull;
  return slots[mixed >> 48 & (kBoundSlots - 1)];
}

// The tally's packed counts (values 0..7 in the even nibbles, 8..15 in the odd ones) with the values
// in order, value 1 in the lowest nibble.
std::uint64_t Sequential(std::uint64_t interleaved) {
  constexpr std::uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0Full;
  const auto squeeze = [](std::uint64_t bytes) {  // eight bytes below 16 into eight nibbles
    bytes = (bytes | bytes >> 4) & 0x00FF00FF00FF00FFull;
    bytes = (bytes | bytes >> 8) & 0x0000FFFF0000FFFFull;
    return (bytes | bytes >> 16) & 0xFFFFFFFFull;
  };
  const std::uint64_t low = squeeze(interleaved & kLowNibbles);
  const std::uint64_t high = squeeze(interleaved >> 4 & kLowNibbles);
  return (low | high << 32) >> kNibble;
}

std::uint32_t RestKey(int singles, int pairs, int startRow) {
  return static_cast<std::uint32_t>(singles | pairs << 3 | startRow << 6);
}

// How many values of a packed tally hold one, two, three and four cards.
struct ValueSizes {
  int Ones = 0;
  int Twos = 0;
  int Threes = 0;
  int Fours = 0;
};

ValueSizes SizesOf(std::uint64_t packed) {
  constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
  const std::uint64_t bit0 = packed & kLowBits;
  const std::uint64_t bit1 = packed >> 1 & kLowBits;
  const std::uint64_t bit2 = packed >> 2 & kLowBits;  // a four: no value holds more
  // Each mask holds one bit a value, at the low bit of its nibble: the product by LowBits sums the
  // nibbles into the top one, and no sum exceeds the fifteen values.
  const auto count = [](std::uint64_t bits) { return static_cast<int>(bits * kLowBits >> 60); };
  return {count(bit0 & ~bit1), count(bit1 & ~bit0), count(bit0 & bit1), count(bit2)};
}

// The fewest plays when no play spans values, from the triple-with-pair row on (the rows of runs are
// left to the caller), which follow from the sizes of the values alone. From the triple-with-single
// row on: every value of three or four cards as a triple (a four with its fourth card as the
// attachment, or as a bomb: one play either way), every other value as one group. Each triple of a
// three has an attachment to spare, and every value whose cards all go onto spare attachments saves
// a play: a single card takes one, a pair one (as a pair) or two (as single cards), a four two pairs
// or four single cards, a three a pair and a single card or three single cards, as well as its own
// spare one. Spending them on the cheapest savings first saves the most plays.
int FewestOfSizes(const ValueSizes& sizes, int total, int startRow) {
  const int values = sizes.Ones + sizes.Twos + sizes.Threes + sizes.Fours;
  if (startRow > kPairRow) return total;
  if (startRow > kTripleRow) return sizes.Ones + sizes.Twos + 2 * (sizes.Threes + sizes.Fours);
  if (startRow > kTripleWithSingleRow) return values + sizes.Fours;
  struct Saving {
    int Values;
    int Spares;  // spare attachments each value takes
  };
  const bool pairsAttach = startRow <= kTripleWithPairRow;
  const std::array<Saving, 3> cheapestFirst =
      pairsAttach ? std::array<Saving, 3>{{{sizes.Ones + sizes.Twos, 1}, {sizes.Fours, 2}, {sizes.Threes, 3}}}
                  : std::array<Saving, 3>{{{sizes.Ones, 1}, {sizes.Twos, 2}, {sizes.Threes + sizes.Fours, 4}}};
  int spare = sizes.Threes;
  int fewest = values;
  for (const Saving& saving : cheapestFirst) {
    const int saved = std::min(spare / saving.Spares, saving.Values);
    spare -= saved * saving.Spares;
    fewest -= saved;
  }
  return fewest;
}

int FewestOfGroups(std::uint64_t packed, int total, int startRow) {
  return FewestOfSizes(SizesOf(packed), total, startRow);
}

constexpr std::uint64_t kFiveValues = 0x11111;

// The sizes of a packed tally's values in one word, four bits each: values of one card lowest, then
// of two, three and four cards. Words of disjoint tallies add up.
int SizesWord(std::uint64_t packed) {
  const ValueSizes sizes = SizesOf(packed);
  return sizes.Ones | sizes.Twos << 4 | sizes.Threes << 8 | sizes.Fours << 12;
}

// The fewest plays of values of the given sizes as plays of single values, from the triple-with-pair
// row or lower, with Singles and Pairs places owed by runs of triples taken before (an owed place may
// stay empty). Every three is a triple, with a place of either kind, unless all its cards go onto
// places; so is every four, its fourth card on a single card's place (its own if no owed one is
// free). Every value whose cards all go onto places saves a play: a single card takes a single card's
// place, a pair a pair's place or two single cards' places, a three a pair and a single card (or
// three single cards) and no longer offers its place, a four two pairs (or a pair and two single
// cards, or four single cards) and no longer needs a place for its fourth card. The places suffice
// when the pairs beyond the pairs' places and the single cards beyond the single cards' places fit
// the places of either kind, a pair moved onto two single cards' places where those are left over.
// For every number of threes, fours and pairs saved, the most single cards that still fit.
int FewestOwing(int sizes, int singles, int pairs) {
  const int ones = sizes & 0xF;
  const int twos = sizes >> 4 & 0xF;
  const int threes = sizes >> 8 & 0xF;
  const int fours = sizes >> 12 & 0xF;
  int mostSaved = 0;
  for (int threesSaved = 0; threesSaved <= threes; ++threesSaved) {
    for (int foursSaved = 0; foursSaved <= fours; ++foursSaved) {
      const int foursKept = fours - foursSaved;
      const int eitherPlaces = threes - threesSaved + foursKept;
      const int pairCards = threesSaved + 2 * foursSaved;  // as pairs, as far as places allow
      const int singleCards = threesSaved + foursKept;
      for (int twosSaved = 0; twosSaved <= twos; ++twosSaved) {
        const int pairsBeyond = std::max(0, pairCards + twosSaved - pairs);
        const int singlesRoom =
            singles - singleCards + eitherPlaces - pairsBeyond - std::max(0, pairsBeyond - eitherPlaces);
        if (singlesRoom < 0) break;
        mostSaved = std::max(mostSaved, threesSaved + foursSaved + twosSaved + std::min(ones, singlesRoom));
      }
    }
  }
  return ones + twos + threes + fours - mostSaved;
}

// Plays from the triple-with-pair row or the five-card run's row on: the only play that spans values
// is a run of five single cards. Every choice of such runs (each starting at From or higher, so that
// no choice is tried twice), then the values as groups.
int FewestWithFiveCardRuns(std::uint64_t packed, int total, int startRow, int from) {
  constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
  const std::uint64_t held = (packed | packed >> 1 | packed >> 2) & kLowBits;
  int fewest = FewestOfGroups(packed, total, startRow);
  for (int low = from; low + 4 <= kAceValue; ++low) {
    const std::uint64_t run = kFiveValues * One(low);
    if ((held & run) == run) fewest = std::min(fewest, 1 + FewestWithFiveCardRuns(packed - run, total - 5, startRow, low));
  }
  return fewest;
}

}  // namespace

PlayCountBound::PlayCountBound(const PatternTable& types) {
  const auto row = [&types](const char* code) { return types.IndexOfCode(Pattern::FromText(code)); };
  for (int size = 1; size <= kTriple; ++size) {
    for (int length = 2; length <= kAceValue; ++length) {
      const int r = types.IndexOfCode(Pattern::FromChars('9', static_cast<char>('0' + size), static_cast<char>('A' + length)));
      RunRow[size][length] = r > 0 ? r : kNoRow;
    }
  }
  for (int size = 1; size <= 2; ++size) {
    PlaneRow[size][1] = row(size == 1 ? "131" : "132");
    for (int triples = 2; triples <= kMaxWingedTriples; ++triples) {
      const int r = types.IndexOfCode(Pattern::FromChars('2', static_cast<char>('A' + triples), static_cast<char>('0' + size)));
      PlaneRow[size][triples] = r > 0 ? r : kNoRow;
    }
  }
  // The shortest run of each kind has the highest row of its kind.
  for (int startRow = 1; startRow <= kRocketRow; ++startRow) {
    const auto allowed = [startRow](int index) { return index != kNoRow && index >= startRow; };
    Spanning[startRow] = {allowed(RunRow[1][5]), allowed(RunRow[2][3]),
                          allowed(RunRow[3][2]) || allowed(PlaneRow[1][2]) || allowed(PlaneRow[2][2])};
  }
}

int PlayCountBound::Fewest(const CardTally& rest, int startRow) const {
  const std::uint64_t packed = Sequential(rest.PackedCounts());
  if (startRow >= kBombRow) return FewestOfGroups(packed, rest.Total(), startRow);
  if (startRow >= kTripleWithPairRow) return FewestWithFiveCardRuns(packed, rest.Total(), startRow, 1);
  return Spans(packed, 0, rest.Total(), 0, 0, std::max(startRow, 1));
}

int PlayCountBound::FewestOfSizes(int ones, int twos, int threes, int fours, int startRow) {
  return landlord::FewestOfSizes({ones, twos, threes, fours}, ones + 2 * twos + 3 * threes + 4 * fours,
                                 startRow);
}

int PlayCountBound::FewestOfHand(const CardTally& hand) const {
  int fewest = Fewest(hand, 1);
  if (hand.CountOf(kSmallJoker) == 1 && hand.CountOf(kBigJoker) == 1) {
    CardTally rest = hand;
    rest.RemoveValue(kSmallJoker);
    rest.RemoveValue(kBigJoker);
    fewest = std::min(fewest, 1 + Fewest(rest, 1));
  }
  return fewest;
}

// Values a run or a run of triples allowed from StartRow can start at (one bit a value, at the low
// bit of its nibble).
inline std::uint64_t PlayCountBound::SpanStarts(std::uint64_t packed, int startRow) const {
  constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
  const std::uint64_t runValues = One(kAceValue + 1) - 1;
  const std::uint64_t held = (packed | packed >> 1 | packed >> 2) & kLowBits & runValues;
  const std::uint64_t pairs = (packed >> 1 | packed >> 2) & kLowBits & runValues;
  const std::uint64_t triples = ((packed + 0x5555555555555555ull) & 0x8888888888888888ull) >> 3 & runValues;
  const SpanKinds kinds = Spanning[startRow];
  std::uint64_t starts = 0;
  if (kinds.Singles) starts |= held & held >> 4 & held >> 8 & held >> 12 & held >> 16;
  if (kinds.Pairs) starts |= pairs & pairs >> 4 & pairs >> 8;
  if (kinds.Triples) starts |= triples & triples >> 4;
  return starts;
}

// Every split is a set of plays spanning values (runs, and runs of triples with the places they owe)
// and plays of single values. The spanning plays are taken from the lowest value one can start at:
// no spanning play can take a card of a lower value any more, so those values count by their sizes
// alone (Frozen, a word of sizes). At that value, either no further spanning play starts there, or
// one of them does. The answer depends on the frozen values by their sizes only, so the table keeps
// it by them, and rests that differ in their low values share it.
int PlayCountBound::Spans(std::uint64_t packed, int frozen, int total, int singles, int pairs, int startRow) const {
  if (total == 0) return 0;
  const std::uint64_t starts = SpanStarts(packed, startRow);
  if (starts == 0) return FewestOwing(frozen + SizesWord(packed), singles, pairs);
  const int low = __builtin_ctzll(starts) / kNibble + 1;
  frozen += SizesWord(packed & (One(low) - 1));
  packed &= ~(One(low) - 1);
  const std::uint32_t key = static_cast<std::uint32_t>(frozen) | RestKey(singles, pairs, startRow) << 16;
  BoundEntry& slot = BoundSlot(packed, key);
  if (slot.Cards == packed && slot.Rest == key) return slot.Plays;
  const auto count = [packed](int value) { return static_cast<int>(packed >> (kNibble * (value - 1)) & 0xF); };
  const auto allowed = [startRow](int row) { return row != kNoRow && row >= startRow; };
  const std::uint64_t lowCards = count(low) * One(low);
  int fewest = Spans(packed - lowCards, frozen + SizesWord(lowCards), total, singles, pairs, startRow);
  // No split has fewer plays than one, unless owed places take every card.
  const int least = total > singles + 2 * pairs ? 1 : 0;
  const auto tryRest = [&](std::uint64_t taken, int cards, int owedSingles, int owedPairs) {
    if (fewest <= least) return;
    fewest = std::min(fewest, 1 + Spans(packed - taken, frozen, total - cards, owedSingles, owedPairs, startRow));
  };
  for (int size = 1; size <= std::min(kTriple, count(low)); ++size) {
    std::uint64_t run = size * One(low);
    for (int top = low + 1; top <= kAceValue && count(top) >= size; ++top) {
      const int length = top - low + 1;
      run += size * One(top);
      if (allowed(RunRow[size][length])) tryRest(run, size * length, singles, pairs);
      if (size == kTriple && length <= kMaxWingedTriples) {
        if (allowed(PlaneRow[1][length])) tryRest(run, kTriple * length, singles + length, pairs);
        if (allowed(PlaneRow[2][length])) tryRest(run, kTriple * length, singles, pairs + length);
      }
    }
  }
  slot = {packed, key, static_cast<std::int8_t>(fewest)};  // the searches below may have taken the slot
  return fewest;
}

}  // namespace landlord
