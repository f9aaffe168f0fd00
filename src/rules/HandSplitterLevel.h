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

inline CardTally TallyOfSets(const GroupSets& sets) {
  CardTally tally;
  const std::uint32_t byCount[] = {sets.Ones, sets.Twos, sets.Threes};
  for (int count = 1; count <= 3; ++count) {
    for (std::uint32_t left = byCount[count - 1]; left != 0; left &= left - 1)
      tally.Add(std::countr_zero(left), count);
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
    const int ones = std::popcount(rest.Ones);
    const int twos = std::popcount(rest.Twos);
    const int threes = std::popcount(rest.Threes);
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
