// SPDX-License-Identifier: GPL-3.0-or-later
// The walk of HandSplitter over a rest that holds only pairs and single cards, below the top level,
// when no run can be walked in it from its start row on: most of the rests the walk meets. Such a
// rest is two bit sets of values, and the skip of lower candidates leaves each level at most three
// plays to try (the highest pair, a card of it, the highest single card when it is higher still), so
// the walk takes the same steps as SearchRest and WalkRest would, without a tally to copy and sort at
// each.
#include <algorithm>
#include <bit>

#include "rules/HandSplitter.h"
#include "rules/HandSplitterLevel.h"

namespace landlord {
// The walk of a rest of pairs and single cards, step for step as SearchRest and WalkRest take it,
// with what they ask of the rest read off its bit sets. The dead ends are not asked: such a walk
// costs about what a lookup does.
void HandSplitter::SearchPairsAndSingles(int startRow, std::uint32_t pairs, std::uint32_t singles,
                                         int total) {
  if (WorkPath.Count() + total > kMaxHandCards || startRow > kWalkedRows) return;
  const std::uint32_t from = ~0u << std::max(startRow, 1);
  const std::uint32_t rows = ((pairs != 0 ? 1u << kPairRow : 0) | 1u << kSingleRow) & from;
  if (CutsLevel({singles, pairs, 0}, total, rows)) return;
  if (pairs == 0) return SearchSingles(singles, total);
  if ((rows & 1u << kPairRow) != 0 && Plans[kPairRow].Reach[total] + Worth > Best - kPruneMargin) {
    SearchPairRow(pairs, singles, total);
    if (Done()) return;
  }
  if (Plans[kSingleRow].Reach[total] + Worth > Best - kPruneMargin) SearchSingleRow(pairs, singles, total);
}

// The row's candidates are the pairs, highest first, and the pair's row is the first of the level:
// the highest pair is walked and every lower one skipped after it.
void HandSplitter::SearchPairRow(std::uint32_t pairs, std::uint32_t singles, int total) {
  const RowPlan& plan = Plans[kPairRow];
  const int top = HighestValue(pairs);
  WorkPath.NextSlot().SetGroup(top, 2);
  WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + CardTally::CardWeakness(top));
  Worth += 2;
  const std::uint32_t pairsLeft = pairs & ~(1u << top);
  if (total == 2) {
    Complete();
  } else if (pairsLeft == 0) {
    LayOutSingles(singles, total - 2);
  } else {
    SearchPairsAndSingles(kPairRow, pairsLeft, singles, total - 2);
  }
  WorkPath.Pop();
  Worth -= 2;
}

// The row's candidates are the values of the pairs, highest first, then those of the single cards.
// No single card was walked at the level before the highest pair's, which every lower pair's then
// follows and is skipped after; of the single cards only the highest can be walked, when it is
// higher still. Taking one card of the only pair leaves single cards alone.
void HandSplitter::SearchSingleRow(std::uint32_t pairs, std::uint32_t singles, int total) {
  const RowPlan& plan = Plans[kSingleRow];
  const int reach = plan.Reach[total];
  const int pair = HighestValue(pairs);
  const std::uint32_t pairBit = 1u << pair;
  WorkPath.NextSlot().SetSingle(pair);
  WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + CardTally::CardWeakness(pair));
  if (pairs == pairBit) {
    LayOutSingles(pairs | singles, total - 1);
  } else {
    SearchPairsAndSingles(kSingleRow, pairs & ~pairBit, singles | pairBit, total - 1);
  }
  WorkPath.Pop();
  if (Done() || singles == 0) return;
  const int single = HighestValue(singles);
  if (single < pair || reach + Worth <= Best - kPruneMargin) return;
  WorkPath.NextSlot().SetSingle(single);
  WorkPath.PushSlot(plan.PatternRow, plan.StrengthScore + CardTally::CardWeakness(single));
  SearchPairsAndSingles(kSingleRow, pairs, singles & ~(1u << single), total - 1);
  WorkPath.Pop();
}

}  // namespace landlord
