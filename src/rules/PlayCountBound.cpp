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
  std::uint16_t Rest;  // owed attachments and start row
  std::int8_t Plays;
};
constexpr std::size_t kBoundSlots = 1u << 12;

BoundEntry& BoundSlot(std::uint64_t cards, std::uint16_t rest) {
  thread_local std::array<BoundEntry, kBoundSlots> slots{};
  const std::uint64_t mixed = (cards ^ static_cast<std::uint64_t>(rest) << 48) * 0x9E3779B97F4A7C15ull;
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

std::uint16_t RestKey(int singles, int pairs, int startRow) {
  return static_cast<std::uint16_t>(singles | pairs << 3 | startRow << 6);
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
  return {__builtin_popcountll(bit0 & ~bit1), __builtin_popcountll(bit1 & ~bit0),
          __builtin_popcountll(bit0 & bit1), __builtin_popcountll(bit2)};
}

// The fewest plays when no play spans values, from the triple-with-pair row on (the rows of runs are
// left to the caller), which follow from the sizes of the values alone. From the triple-with-single
// row on: every value of three or four cards as a triple (a four with its fourth card as the
// attachment, or as a bomb: one play either way), every other value as one group. Each triple of a
// three has an attachment to spare, and every value whose cards all go onto spare attachments saves
// a play: a single card takes one, a pair one (as a pair) or two (as single cards), a four two pairs
// or four single cards, a three a pair and a single card or three single cards, as well as its own
// spare one. Spending them on the cheapest savings first saves the most plays.
int FewestOfGroups(std::uint64_t packed, int total, int startRow) {
  const ValueSizes sizes = SizesOf(packed);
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

constexpr std::uint64_t kFiveValues = 0x11111;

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
  GroupRow = {kNoRow, row("010"), row("020"), row("030"), row("040")};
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
}

int PlayCountBound::Fewest(const CardTally& rest, int startRow) const {
  const std::uint64_t packed = Sequential(rest.PackedCounts());
  if (startRow >= kBombRow) return FewestOfGroups(packed, rest.Total(), startRow);
  if (startRow >= kTripleWithPairRow) return FewestWithFiveCardRuns(packed, rest.Total(), startRow, 1);
  return Search(packed, rest.Total(), 0, 0, std::max(startRow, 1));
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

int PlayCountBound::Search(std::uint64_t packed, int total, int singles, int pairs, int startRow) const {
  if (total == 0) return 0;
  const std::uint16_t key = RestKey(singles, pairs, startRow);
  BoundEntry& slot = BoundSlot(packed, key);
  if (slot.Cards == packed && slot.Rest == key) return slot.Plays;
  const int fewest = Options(packed, total, singles, pairs, startRow);
  slot = {packed, key, static_cast<std::int8_t>(fewest)};  // the searches below may have taken the slot
  return fewest;
}

// Every way the lowest value can go into a play (or pay an owed attachment), each followed by the
// fewest plays of what it leaves.
int PlayCountBound::Options(std::uint64_t packed, int total, int singles, int pairs, int startRow) const {
  const int low = __builtin_ctzll(packed) / kNibble + 1;
  const auto count = [packed](int value) { return static_cast<int>(packed >> (kNibble * (value - 1)) & 0xF); };
  const int held = count(low);
  const auto allowed = [startRow](int row) { return row != kNoRow && row >= startRow; };
  // No split has fewer plays than one, unless owed attachments take every card.
  const int least = total > singles + 2 * pairs ? 1 : 0;
  int fewest = total + 1;
  const auto tryRest = [&](int plays, std::uint64_t taken, int cards, int owedSingles, int owedPairs) {
    if (fewest <= least) return;
    fewest = std::min(fewest, plays + Search(packed - taken, total - cards, owedSingles, owedPairs, startRow));
  };
  // Owed attachments paid.
  if (singles > 0) tryRest(0, One(low), 1, singles - 1, pairs);
  if (pairs > 0 && held >= 2) tryRest(0, 2 * One(low), 2, singles, pairs - 1);
  // Groups of the lowest value.
  for (int size = std::min(held, 4); size >= 1; --size) {
    if (allowed(GroupRow[size])) tryRest(1, size * One(low), size, singles, pairs);
  }
  // Runs starting at the lowest value: single cards, pairs, triples; triples with attachments owed.
  // Only a triple may be a two; no run reaches one.
  if (low <= kTwoValue) {
    for (int size = 1; size <= kTriple && size <= held; ++size) {
      std::uint64_t run = size * One(low);
      if (size == kTriple) {
        if (allowed(PlaneRow[1][1])) tryRest(1, run, kTriple, singles + 1, pairs);
        if (allowed(PlaneRow[2][1])) tryRest(1, run, kTriple, singles, pairs + 1);
      }
      for (int top = low + 1; top <= kAceValue && count(top) >= size; ++top) {
        const int length = top - low + 1;
        run += size * One(top);
        if (allowed(RunRow[size][length])) tryRest(1, run, size * length, singles, pairs);
        if (size == kTriple && length <= kMaxWingedTriples) {
          if (allowed(PlaneRow[1][length])) tryRest(1, run, kTriple * length, singles + length, pairs);
          if (allowed(PlaneRow[2][length])) tryRest(1, run, kTriple * length, singles, pairs + length);
        }
      }
    }
  }
  // The lowest value as one attachment of a higher triple or run of triples.
  const std::uint64_t triples = (packed + 0x5555555555555555ull) & 0x8888888888888888ull;  // nibbles of 3 or 4
  for (std::uint64_t left = triples & ~(One(low + 1) - 1); left != 0; left &= left - 1) {
    const int start = __builtin_ctzll(left) / kNibble + 1;
    if (start > kTwoValue) break;
    std::uint64_t run = 0;
    for (int length = 1; length <= kMaxWingedTriples; ++length) {
      const int top = start + length - 1;
      if (count(top) < kTriple || (length >= 2 && top > kAceValue)) break;
      run += kTriple * One(top);
      for (int size = 1; size <= 2 && size <= held; ++size) {
        if (!allowed(PlaneRow[size][length])) continue;
        tryRest(1, run + size * One(low), kTriple * length + size, singles + (size == 1 ? length - 1 : 0),
                pairs + (size == 2 ? length - 1 : 0));
      }
    }
  }
  return fewest;
}

}  // namespace landlord
