// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreBounds.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>

namespace landlord {
namespace {

constexpr std::uint16_t kNoSplitStored = UINT16_MAX;
constexpr int kCachedSetBits = 5;

}  // namespace

void ScoreBounds::PlanRow(int row, int cards, int strengthScore) {
  CardsOfRow[row] = cards;
  StrengthOfRow[row] = strengthScore;
}

// Every splitter plans the same rows from the same table, so one cache serves a thread's searches.
const ScoreBounds::Splits& ScoreBounds::SplitsOf(std::uint32_t rows) const {
  thread_local std::unique_ptr<Splits[]> cache;
  if (!cache) cache = std::make_unique<Splits[]>(std::size_t{1} << kCachedSetBits);
  Splits& splits = cache[(rows * 0x9E3779B1u) >> (32 - kCachedSetBits)];
  if (splits.Rows != rows) WorkOut(rows, splits);
  return splits;
}

// The least strength part of one play of each number of cards the rows hold, then of Plays plays by
// adding one play at a time.
void ScoreBounds::WorkOut(std::uint32_t rows, Splits& splits) const {
  std::array<int, kMaxCards + 1> least;
  least.fill(kNoSplit);
  for (std::uint32_t left = rows; left != 0; left &= left - 1) {
    const int row = std::countr_zero(left);
    const int cards = CardsOfRow[row];
    if (cards >= 1 && cards <= kMaxCards) least[cards] = std::min(least[cards], StrengthOfRow[row]);
  }
  std::array<int, kMaxCards> sizes;  // the numbers of cards of a play, ascending
  int sizeCount = 0;
  for (int cards = 1; cards <= kMaxCards; ++cards) {
    if (least[cards] != kNoSplit) sizes[sizeCount++] = cards;
  }
  for (auto& byPlays : splits.Least)
    byPlays.fill(kNoSplitStored);
  splits.Least[0][0] = 0;
  for (int plays = 1; plays <= kMostPlays; ++plays) {
    for (int cards = plays; cards <= kMaxCards; ++cards) {
      int low = kNoSplit;
      for (int k = 0; k < sizeCount && sizes[k] <= cards - (plays - 1); ++k) {
        const std::uint16_t before = splits.Least[cards - sizes[k]][plays - 1];
        if (before != kNoSplitStored) low = std::min(low, before + least[sizes[k]]);
      }
      assert(low == kNoSplit || low < kNoSplitStored);
      if (low != kNoSplit) splits.Least[cards][plays] = static_cast<std::uint16_t>(low);
    }
  }
  splits.Rows = rows;
}

int ScoreBounds::HighestWeaknesses(const CardTally& rest, int plays) {
  int sum = 0;
  for (std::uint32_t held = rest.ValuesHeldAtLeast(1); held != 0 && plays > 0;) {
    const int value = 31 - std::countl_zero(held);
    held &= ~(1u << value);
    const int cards = std::min(rest.CountOf(value), plays);
    sum += cards * CardTally::CardWeakness(value);
    plays -= cards;
  }
  return sum;
}

int ScoreBounds::Least(const CardTally& rest, std::uint32_t rows, int plays) const {
  const int cards = rest.Total();
  if (plays < 0 || plays > cards || cards > kMaxCards) return kNoSplit;
  if (plays > kMostPlays) return HighestWeaknesses(rest, plays);  // no bound on the strength parts
  const std::uint16_t strength = SplitsOf(rows).Least[cards][plays];
  return strength == kNoSplitStored ? kNoSplit : strength + HighestWeaknesses(rest, plays);
}

}  // namespace landlord
