// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RankedLots.h"

#include <cassert>
#include <numeric>

namespace landlord {
namespace {

constexpr int kStrengthWeight = 20;
// RankedMode of a list whose entries were ranked under different modes.
constexpr int kMixedModes = -1;

}  // namespace

RankedLots::RankedLots() {
  std::iota(Rank.begin(), Rank.end(), 0);
}

const PatternRow& RankedLots::DefOfRow(int row) const {
  static const PatternRow kNoRow;
  return row >= 1 && row <= kPatternRows ? Types.Row(row) : kNoRow;
}

// The path knows the score of every play the search built; others are scored here.
int RankedLots::ScoreOf(const LotPath& path, int play) const {
  const int score = path.Score(play);
  assert(score == LotPath::kUnknownScore || score == PlayScore(Types, path.Items(play), path.Row(play)));
  return score != LotPath::kUnknownScore ? score : PlayScore(Types, path.Items(play), path.Row(play));
}

// All plays are summed at once, and the few before the first sorted one then moved to Head. The
// path's scores are added up at once where it knows them all, and a search knows its worth.
void RankedLots::Measure(const LotPath& path, int plays, int worth, Measures& measures) const {
  measures = {1, 0, 0};
  if (worth != kUnknownWorth && plays == path.Count()) {
    measures.Rating += worth;
  } else {
    for (int i = 1; i <= plays; ++i)
      measures.Rating += path.Items(i).Worth();
  }
  measures.Tail = path.ScoreOfFirst(plays);
  if (measures.Tail == LotPath::kUnknownScore) {
    measures.Tail = 0;
    for (int i = 1; i <= plays; ++i)
      measures.Tail += ScoreOf(path, i);
  }
  for (int i = 1; i < FirstSortedPlay(Mode) && i <= plays; ++i)
    measures.Head += ScoreOf(path, i);
  measures.Tail -= measures.Head;
}

// The rows are copied as the path holds them: a play pushed without one is classified when its lot
// is first read, as most lots taken are never read.
int RankedLots::RowOf(const PoolEntry& entry, int play) const {
  const int row = entry.Rows[play - 1];
  const CardTally& tally = entry.Stored.Items(play);
  assert(row == LotPath::kUnknownRow || row == Types.IndexOfCode(tally.PatternCode()));
  return row != LotPath::kUnknownRow ? row : Types.IndexOfCode(tally.PatternCode());
}

int RankedLots::PlayScore(const PatternTable& types, const CardTally& play, int row) {
  if (row == LotPath::kUnknownRow) row = types.IndexOfCode(play.PatternCode());
  return StrengthScore(types, row) + play.Weakness();
}

int RankedLots::StrengthScore(const PatternTable& types, int row) {
  return row >= 1 && row <= kPatternRows ? kStrengthWeight * types.Row(row).Strength : 0;
}

// The measures first, which sorting the plays from Mode on does not change, and with them the rank:
// a full list refuses a lot that does not go before its last entry at once. Only a lot that is taken
// is copied into its entry, and put in playing order when read.
void RankedLots::AddPath(const LotPath& path, int worth) {
  const int plays = path.Count() < Lot::kMaxPlays ? path.Count() : Lot::kMaxPlays;
  Measures measures;
  Measure(path, plays, worth, measures);
  const std::int64_t key = OrderKey(measures.Rating, measures.Tail, measures.Head);
  const int pos = RankOf(key);
  if (pos > kCapacity) return;
  PoolEntry& entry = Open(pos, key);
  entry.Stored.AssignPath(path);
  entry.Ordered = false;
  entry.From = FirstSortedPlay(Mode);
  // The rows past the last play too: a copy of a fixed size is a few moves.
  entry.Rows = path.RowArray();
  entry.Rating = measures.Rating;
  entry.Tail = measures.Tail;
  entry.Head = measures.Head;
}

bool RankedLots::Insert(const Lot& lot) {
  Lot sorted = lot;
  sorted.SortByOrder(FirstSortedPlay(Mode));
  const int rating = sorted.Rating();
  const int tail = sorted.ScoreFrom(FirstSortedPlay(Mode));
  const int head = sorted.ScoreBefore(FirstSortedPlay(Mode));
  const std::int64_t key = OrderKey(rating, tail, head);
  const int pos = RankOf(key);
  if (pos > kCapacity) return false;
  PoolEntry& entry = Open(pos, key);
  entry.Stored = sorted;
  entry.Stored.CardTypes = &Types;
  entry.Ordered = true;
  entry.Rating = rating;
  entry.Tail = tail;
  entry.Head = head;
  return true;
}

RankedLots::PoolEntry& RankedLots::Settled(int i) const {
  PoolEntry& entry = Pool[Rank[i - 1]];
  if (!entry.Ordered) {
    Lot::PlayKeys keys;
    const int from = entry.From < 1 ? 1 : entry.From;
    for (int j = from; j <= entry.Stored.Count(); ++j) {
      const int order = DefOfRow(RowOf(entry, j)).PlayOrder;
      keys.Key[j] = Lot::PlayKeys::Pack(order, entry.Stored.Items(j).Weakness(), j);
    }
    Lot::OrderKeys(from, entry.Stored.Count(), keys);
    entry.Stored.Reorder(from, keys);
    entry.Ordered = true;
  }
  return entry;
}

// The rank an insertion would reach walking up from the last entry while the lot goes before it.
// Entries ranked under the current mode are in order of their keys, so the lot goes before a run of
// last entries and a binary search of the keys finds where that run begins; the last entry is asked
// first, so that a lot going after it (refused by a full list, appended to one that is not) costs
// one comparison. Entries ranked under another mode are walked, each keyed under the current one.
int RankedLots::RankOf(std::int64_t key) const {
  if (FirstSortedPlay(Mode) != RankedMode) {
    int i = LotCount;
    while (i >= 1 && OrderKey(Entry(i).Rating, Entry(i).Tail, Entry(i).Head) < key)
      --i;
    return i + 1;
  }
  if (LotCount == 0 || KeyOf(LotCount) >= key) return LotCount + 1;
  // The answer lies in Low..Low+Count-1; the halving takes as many steps whatever the keys, and each
  // step a choice of the lower or the upper half that needs no branch.
  int low = 1;
  for (int count = LotCount; count > 1;) {
    const int half = count / 2;
    low = KeyOf(low + half - 1) >= key ? low + half : low;
    count -= half;
  }
  return low;
}

// A lot goes before an entry exactly when its key is the larger. Fewer plays first; among equal
// ratings, in mode 1 the lower total score, in mode 2 the answering play of the higher score, then
// the higher score of the rest; any other mode keeps arrival order. Each measure has a field of its
// own (a score is far smaller than a field), in the order they are compared, turned where the lower
// goes first.
std::int64_t RankedLots::OrderKey(int rating, int tail, int head) const {
  constexpr int kFieldBits = 24;
  constexpr std::int64_t kBias = std::int64_t{1} << (kFieldBits - 1);  // scores may be negative
  assert(tail > -kBias && tail < kBias && head > -kBias && head < kBias);
  const std::int64_t ratingField = static_cast<std::int64_t>(rating) << (2 * kFieldBits);
  if (Mode == Ranking::Lead) return ratingField + (kBias - tail);
  if (Mode == Ranking::Beat) return ratingField + ((head + kBias) << kFieldBits) + (tail + kBias);
  return ratingField;
}

RankedLots::PoolEntry& RankedLots::Open(int pos, std::int64_t key) {
  if (LotCount == 0) RankedMode = FirstSortedPlay(Mode);
  if (RankedMode != FirstSortedPlay(Mode)) RankedMode = kMixedModes;
  // A full list reuses the entry that drops out; otherwise the first free one.
  const int last = LotCount < kCapacity ? LotCount : kCapacity - 1;
  const int slot = Rank[last];
  // The ranks below the most entries the list ever held hold the pool's entries, and the ranks from
  // there on the indices after them in order, so a slot past the pool is the next entry to make.
  assert(slot <= static_cast<int>(Pool.size()));
  if (slot == static_cast<int>(Pool.size())) {
    if (Pool.empty()) Pool.reserve(kCapacity);
    Pool.emplace_back().Stored.CardTypes = &Types;
  }
  for (int i = last; i >= pos; --i)
    Rank[i] = Rank[i - 1];
  Rank[pos - 1] = static_cast<std::uint8_t>(slot);
  Keys[slot] = key;
  if (LotCount < kCapacity) ++LotCount;
  return Pool[slot];
}

}  // namespace landlord
