// SPDX-License-Identifier: GPL-3.0-or-later
// What the walks of HandSplitter share, inline in each as they are asked at every level: the cuts
// WalkRest makes before the rows of a level of the walks on bit sets, the laying out of single cards
// a play leaves, and small helpers.
#pragma once

#include <bit>

#include "rules/HandSplitter.h"

namespace landlord {

// The highest value of a bit set of values that is not empty.
inline int HighestValue(std::uint32_t values) {
  return std::bit_width(values) - 1;
}

// How many values a bit set holds. The baseline x86-64 the project builds for has no popcount
// instruction, and std::popcount there is a call into the compiler's library.
inline int ValuesIn(std::uint32_t values) {
#if defined(__POPCNT__)
  return std::popcount(values);
#else
  values -= values >> 1 & 0x55555555u;
  values = (values & 0x33333333u) + (values >> 2 & 0x33333333u);
  values = (values + (values >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((values * 0x01010101u) >> 24);
#endif
}

// The tally of a rest, its entries made in the order the tally keeps them (the most cards first,
// the higher value first among equals), so that each goes last.
inline CardTally TallyOfSets(const GroupSets& sets) {
  CardTally tally;
  const std::uint32_t byCount[] = {sets.Ones, sets.Twos, sets.Threes};
  for (int count = 3; count >= 1; --count) {
    for (std::uint32_t left = byCount[count - 1]; left != 0;) {
      const int value = HighestValue(left);
      tally.AddLast(value, count);
      left &= ~(1u << value);
    }
  }
  return tally;
}

inline void HandSplitter::LayOutSingles(std::uint32_t values, int total) {
  if (Worth >= FloorNow()) {
    SearchSingles(values, total);
  } else {
    ++FloorCuts;
  }
}

// WalkRest's cuts before the rows of a level, for a rest walked on bit sets.
inline bool HandSplitter::CutsLevel(const GroupSets& rest, int total, std::uint32_t rows) {
  const int floor = FloorNow();
  if (Done()) return true;
  const int start = std::countr_zero(rows);
  if (Worth + Plans[start].Fill[total] < floor) {
    ++FloorCuts;
    return true;
  }
  if (floor > kNoFloor && (BestOnly || total >= kBoundCards)) {
    const int mostPlays = total - (floor - Worth + 1) / 2;
    const int ones = ValuesIn(rest.Ones);
    const int twos = ValuesIn(rest.Twos);
    const int threes = ValuesIn(rest.Threes);
    if (mostPlays < SplitPlays(total, ones + twos + threes, ones, twos, threes, start) &&
        PlayCountBound::FewestOfSizes(ones, twos, threes, 0, start) > mostPlays) {
      ++FloorCuts;
      return true;
    }
  }
  if (TailCeiling != kNoCeiling && total >= kBoundCards) {
    const CardTally tally = TallyOfSets(rest);
    if (ScoreRefuses(tally, rows) && FloorIsMost(tally, rows, start)) {
      ++FloorCuts;
      return true;
    }
  }
  return false;
}

}  // namespace landlord
