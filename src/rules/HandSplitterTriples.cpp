// SPDX-License-Identifier: GPL-3.0-or-later
// The walk of HandSplitter over a rest that holds triples but no four, below the top level, when no
// run can be walked from its start row on: its rows are then the triple's with a pair or a single
// card, the triple's alone, the pair's and the single card's, whose candidates all follow from three
// bit sets of values (those held once, twice and three times). The walk takes the same steps as
// SearchRest and WalkRest would, without a tally to copy and sort at each; what a play leaves is a
// rest of the same kind, or one of pairs and single cards, or single cards alone.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "rules/DeadEnds.h"
#include "rules/HandSplitter.h"
#include "rules/HandSplitterLevel.h"

namespace landlord {
namespace {

constexpr int kTripleSize = 3;
constexpr std::uint32_t kBelowTwo = (1u << kTwoValue) - 1;

// The bits of every value's count: bit 0 (the values held once or three times), bit 1 (twice or three
// times).
std::uint32_t CountBit0(const GroupSets& sets) {
  return sets.Ones | sets.Threes;
}
std::uint32_t CountBit1(const GroupSets& sets) {
  return sets.Twos | sets.Threes;
}

int CountOf(const GroupSets& sets, int value) {
  return static_cast<int>((CountBit0(sets) >> value & 1) | (CountBit1(sets) >> value & 1) << 1);
}

// The rest less Size cards of Value.
GroupSets Less(GroupSets sets, int value, int size) {
  const std::uint32_t bit = 1u << value;
  const int left = CountOf(sets, value) - size;
  sets.Ones &= ~bit;
  sets.Twos &= ~bit;
  sets.Threes &= ~bit;
  if (left == 1) sets.Ones |= bit;
  if (left == 2) sets.Twos |= bit;
  return sets;
}

// The shape a rest of the walk is known by in the dead ends, as DeadEndKey knows the shape of a rest
// of the general walk: the counts of its values in value order with the gaps between them closed
// up, and how many of the values are twos or jokers. The counts are two bits a value, the lowest
// value's lowest, closed up four values at a time from a table. The general walk keys only rests
// that hold a four by their shape, and this walk none, so its keys are marked apart (the top bit,
// which neither kind of key of the general walk sets).
struct NibbleShape {
  std::uint8_t Counts;  // the counts of the values held, closed up
  std::uint8_t Held;    // how many values are held
};

constexpr std::array<NibbleShape, 256> kNibbleShapes = [] {
  std::array<NibbleShape, 256> table{};
  for (int index = 0; index < 256; ++index) {  // bit 0 of four values' counts, then bit 1
    int counts = 0;
    int held = 0;
    for (int k = 0; k < 4; ++k) {
      const int count = (index >> k & 1) | (index >> (k + 4) & 1) << 1;
      if (count != 0) counts |= count << (2 * held++);
    }
    table[index] = {static_cast<std::uint8_t>(counts), static_cast<std::uint8_t>(held)};
  }
  return table;
}();

int HighValues(const GroupSets& sets) {
  return (CountOf(sets, kTwoValue) != 0) + CountOf(sets, kSmallJoker) + CountOf(sets, kBigJoker);
}

std::uint64_t ShapeOf(const GroupSets& sets) {
  const std::uint32_t bit0 = CountBit0(sets);
  const std::uint32_t bit1 = CountBit1(sets);
  std::uint64_t counts = 0;
  int shift = 0;
  for (int first = 0; first <= kBigJoker; first += 4) {
    const NibbleShape& part = kNibbleShapes[(bit0 >> first & 0xF) | (bit1 >> first & 0xF) << 4];
    counts |= std::uint64_t{part.Counts} << shift;
    shift += 2 * part.Held;
  }
  return std::uint64_t{1} << 63 | counts << 3 | static_cast<std::uint64_t>(HighValues(sets)) << 1 | 1;
}

}  // namespace

void HandSplitter::SearchTriplesAndGroups(int startRow, GroupSets rest, int total) {
  if (WorkPath.Count() + total > kMaxHandCards || startRow > kWalkedRows) return;
  const int deficit = Best - kPruneMargin - Worth;
  if (deficit < 0 || total <= kWalkedAtOnce || Done() || PlainWalk)
    return WalkTriplesAndGroups(startRow, rest, total);
  DeadEnds& deadEnds = ThreadDeadEnds();
  const std::uint64_t key = ShapeOf(rest);
  if (deadEnds.Known(key, startRow, deficit)) return;
  const long completed = Completions;
  const long cuts = FloorCuts;
  WalkTriplesAndGroups(startRow, rest, total);
  if (Completions == completed && FloorCuts == cuts) deadEnds.Learn(key, startRow, deficit);
}

void HandSplitter::WalkTriplesAndGroups(int startRow, const GroupSets& rest, int total) {
  assert(rest.Threes != 0);
  const std::uint32_t from = ~0u << std::max(startRow, 1);
  std::uint32_t rows = 1u << kTripleRow | 1u << kPairRow | 1u << kSingleRow;
  if (total >= kTripleSize + 1) rows |= 1u << kTripleWithSingleRow;
  if (total >= kTripleSize + 2) rows |= 1u << kTripleWithPairRow;
  rows &= from;
  if (CutsLevel(rest, total, rows)) return;
  Previous prev;  // persists across the rows of this level
  for (std::uint32_t left = rows; left != 0; left &= left - 1) {
    const int row = std::countr_zero(left);
    if (Plans[row].Reach[total] + Worth <= Best - kPruneMargin) continue;
    if (row == kTripleWithPairRow || row == kTripleWithSingleRow) {
      SearchTripleWith(row, row == kTripleWithPairRow ? 2 : 1, rest, total, prev);
    } else {
      SearchGroupsOf(row, row == kTripleRow ? kTripleSize : row == kPairRow ? 2 : 1, rest, total, prev);
    }
    if (Done()) return;
  }
}

// The candidates stand as FindTripleWith finds them: each triple, highest first, with each value that
// can give the attachment in the order of the rest's entries (the other triples, the pairs, then for a
// single card the single cards, each highest first); a two or a joker gives none unless every value
// held is one. Below the top level a triple lower than the last walked one of the pattern is skipped:
// once a triple was walked with its attachments, every triple after it is.
void HandSplitter::SearchTripleWith(int row, int size, const GroupSets& rest, int total, Previous& prev) {
  const RowPlan& plan = Plans[row];
  const int cards = kTripleSize + size;
  const int worth = 2 * (cards - 1);
  const int reach = plan.Reach[total];
  const std::uint32_t held = rest.Ones | rest.Twos | rest.Threes;
  const std::uint32_t allowed = (held & kBelowTwo) == 0 ? ~0u : kBelowTwo;
  std::uint32_t triples = rest.Threes;
  if (prev.Code == plan.ClassifiedAs) triples &= ~0u << prev.Top;
  for (bool walked = false; triples != 0 && !walked;) {
    const int triple = HighestValue(triples);
    triples &= ~(1u << triple);
    const std::uint32_t givers[] = {rest.Threes & ~(1u << triple), rest.Twos, size == 1 ? rest.Ones : 0};
    for (const std::uint32_t values : givers) {
      for (std::uint32_t left = values & allowed; left != 0;) {
        const int value = HighestValue(left);
        left &= ~(1u << value);
        if (reach + Worth <= Best - kPruneMargin) return;
        walked = true;
        CardTally& candidate = WorkPath.NextSlot();
        candidate.SetGroup(triple, kTripleSize);
        candidate.AddLast(value, size);
        WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + candidate.Weakness());
        Worth += worth;
        if (total == cards) {
          Complete();
        } else {
          SearchLeft(row, Less(Less(rest, triple, kTripleSize), value, size), total - cards);
        }
        prev = {plan.ClassifiedAs, triple};
        WorkPath.Pop();
        Worth -= worth;
        if (Done()) return;
      }
    }
  }
}

// The candidates are the values held at least Size times, by count from the largest and by value from
// the highest within a count; below the top level each one lower than the last walked is skipped, so
// of each count only the highest value from the last walked one on can be walked.
void HandSplitter::SearchGroupsOf(int row, int size, const GroupSets& rest, int total, Previous& prev) {
  const RowPlan& plan = Plans[row];
  const int worth = 2 * (size - 1);
  const int reach = plan.Reach[total];
  const std::uint32_t byCount[] = {rest.Threes, size <= 2 ? rest.Twos : 0, size == 1 ? rest.Ones : 0};
  for (const std::uint32_t values : byCount) {
    const std::uint32_t left = prev.Code == plan.ClassifiedAs ? values & ~0u << prev.Top : values;
    if (left == 0) continue;
    const int top = HighestValue(left);
    if (reach + Worth <= Best - kPruneMargin) return;
    WorkPath.NextSlot().SetGroup(top, size);
    WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + CardTally::CardWeakness(top));
    Worth += worth;
    if (total == size) {
      Complete();
    } else {
      SearchLeft(row, Less(rest, top, size), total - size);
    }
    prev = {plan.ClassifiedAs, top};
    WorkPath.Pop();
    Worth -= worth;
    if (Done()) return;
  }
}

// What a play leaves, walked from the play's row: single cards alone are laid out at once, as
// SinglesLeft has the walk do (no run row is left to walk them).
void HandSplitter::SearchLeft(int row, const GroupSets& left, int total) {
  if (left.Threes != 0) return SearchTriplesAndGroups(row, left, total);
  if (left.Twos != 0) return SearchPairsAndSingles(row, left.Twos, left.Ones, total);
  LayOutSingles(left.Ones, total);
}

}  // namespace landlord
