// SPDX-License-Identifier: GPL-3.0-or-later
// LotPath: the plays of a lot under construction, first play first, as a fixed-capacity stack.
//
// The lot search pushes and pops a play at every step of its recursion. Plays are copied in by value,
// so the stack never allocates. The search knows the table row of every play it pushes (the row of
// the pattern the play classifies as) and the score the ranking gives the play, and keeps both next to
// the play, so that ranking a reported lot need not classify or score its plays again; a play pushed
// without them is classified and scored when the lot is ranked.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

#include "rules/CardTally.h"

namespace landlord {

class LotPath {
 public:
  // A hand holds at most 20 cards and every play at least one; the searches push a few plays
  // (twos, the rocket) before they look at the size of what is left.
  static constexpr int kCapacity = 32;
  // The row of a play pushed without one.
  static constexpr int kUnknownRow = 0;
  // The score of a play pushed without one (below any score).
  static constexpr int kUnknownScore = INT16_MIN;

  int Count() const { return Size; }
  bool Empty() const { return Size == 0; }
  const CardTally& Items(int i) const { return Plays[i - 1]; }  // 1..Count
  // Table row of play I's pattern, or kUnknownRow.
  int Row(int i) const { return Rows[i - 1]; }
  // The rows of plays 1..Count, first play first (Rows[i - 1] is Row(i)), for copying them at once.
  using PlayRows = std::array<std::int8_t, kCapacity>;
  const PlayRows& RowArray() const { return Rows; }
  // RankedLots::PlayScore of play I, or kUnknownScore.
  int Score(int i) const { return Scores[i - 1]; }
  // The scores of plays 1..Plays added up, or kUnknownScore when one of them is unknown.
  int ScoreOfFirst(int plays) const;
  const CardTally* LastPlay() const { return Size > 0 ? &Plays[Size - 1] : nullptr; }
  void Push(const CardTally& play, int row = kUnknownRow, int score = kUnknownScore) {
    if (Size == kCapacity) return;
    Plays[Size] = play;
    Rows[Size] = static_cast<std::int8_t>(row);
    Scores[Size] = static_cast<std::int16_t>(score);
    ++Size;
  }
  // The slot the next push fills, so that a play can be built in place; PushSlot then pushes it.
  // Only while the path is not full.
  CardTally& NextSlot() { return Plays[Size]; }
  void PushSlot(int row, int score) {
    Rows[Size] = static_cast<std::int8_t>(row);
    Scores[Size] = static_cast<std::int16_t>(score);
    ++Size;
  }
  void Pop() {
    if (Size > 0) --Size;
  }
  // Pops the last Plays plays, or all of them when there are fewer.
  void Pop(int plays) { Size = Size > plays ? Size - plays : 0; }
  void Clear() { Size = 0; }

 private:
  std::array<CardTally, kCapacity> Plays{};
  PlayRows Rows{};
  std::array<std::int16_t, kCapacity> Scores{};
  int Size = 0;
};

// Every ranked lot, and the walk's score cut at every level it asks, want this sum, so it is added up
// eight scores at a time, with as many steps whatever the number of plays.
inline int LotPath::ScoreOfFirst(int plays) const {
#if defined(__SSE2__)
  const __m128i unknown = _mm_set1_epi16(kUnknownScore);
  const __m128i count = _mm_set1_epi16(static_cast<std::int16_t>(plays));
  __m128i index = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
  __m128i sums = _mm_setzero_si128();
  int unknownPlays = 0;
  for (int at = 0; at < kCapacity; at += 8) {
    const __m128i scores = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Scores.data() + at));
    const __m128i taken = _mm_and_si128(scores, _mm_cmplt_epi16(index, count));
    unknownPlays |= _mm_movemask_epi8(_mm_cmpeq_epi16(taken, unknown));
    sums = _mm_add_epi32(sums, _mm_madd_epi16(taken, _mm_set1_epi16(1)));
    index = _mm_add_epi16(index, _mm_set1_epi16(8));
  }
  if (unknownPlays != 0) return kUnknownScore;
  sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2)));
  sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(sums);
#else
  int sum = 0;
  for (int i = 0; i < plays; ++i) {
    if (Scores[i] == kUnknownScore) return kUnknownScore;
    sum += Scores[i];
  }
  return sum;
#endif
}

}  // namespace landlord
