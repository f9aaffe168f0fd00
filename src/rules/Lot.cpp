// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Lot.h"

#include <algorithm>
#include <utility>

namespace landlord {
namespace {

// The weight of a play in the scores: 20 times its pattern's strength, plus its weakness.
constexpr int kStrengthWeight = 20;

}  // namespace

const PatternTable& Lot::Table() const {
  static const PatternTable fallback;
  return CardTypes != nullptr ? *CardTypes : fallback;
}

PatternRow Lot::DefOf(const CardTally& play) const {
  PatternRow def;
  Table().GetDefByCode(play.PatternCode(), def);
  return def;
}

int Lot::Score(const CardTally& play) const {
  return kStrengthWeight * DefOf(play).Strength + play.Weakness();
}

void Lot::AssignPath(const LotPath& path) {
  PlayCount = std::min(path.Count(), kMaxPlays);
  // The path holds its plays side by side, so they are copied in one block.
  if (PlayCount > 0) std::copy_n(&path.Items(1), PlayCount, Plays.begin());
}

int Lot::Rating() const {
  int rating = 1;
  for (int i = 0; i < PlayCount; ++i)
    rating += Plays[i].Worth();
  return rating;
}

int Lot::ScoreFrom(int from) const {
  int score = 0;
  for (int i = std::max(from, 1); i <= PlayCount; ++i)
    score += Score(Items(i));
  return score;
}

int Lot::ScoreBefore(int from) const {
  int score = 0;
  for (int i = 1; i < from && i <= PlayCount; ++i)
    score += Score(Items(i));
  return score;
}

void Lot::SortByOrder(int from) {
  from = std::max(from, 1);
  PlayKeys keys;
  for (int i = from; i <= PlayCount; ++i)
    keys.Key[i] = PlayKeys::Pack(DefOf(Items(i)).PlayOrder, Items(i).Weakness(), i);
  OrderKeys(from, PlayCount, keys);
  Reorder(from, keys);
}

// A selection by exchange: the play in hand moves on whenever a later slot holds one that goes before
// it (a smaller PlayOrder, or the same and a larger Weakness). Ties keep whatever order the exchanges
// leave, so the exact scheme matters.
void Lot::OrderKeys(int from, int n, PlayKeys& keys) {
  for (int i = std::max(from, 1); i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if ((keys.Key[j] >> PlayKeys::kPlayBits) < (keys.Key[i] >> PlayKeys::kPlayBits)) {
        std::swap(keys.Key[i], keys.Key[j]);
      }
    }
  }
}

// Slot I receives the play of slot Play(I): the permutation is followed cycle by cycle in place, so
// each play is copied once and no array of plays is made.
void Lot::Reorder(int from, const PlayKeys& keys) {
  from = std::max(from, 1);
  std::array<bool, kMaxPlays + 1> placed{};
  for (int start = from; start <= PlayCount; ++start) {
    if (placed[start] || keys.Play(start) == start) continue;
    const CardTally first = Plays[start - 1];
    int slot = start;
    for (int source = keys.Play(slot); source != start; source = keys.Play(slot)) {
      Plays[slot - 1] = Plays[source - 1];
      placed[slot] = true;
      slot = source;
    }
    Plays[slot - 1] = first;
    placed[slot] = true;
  }
}

// Each play's key is worked out once (it classifies the play) and travels with it.
void Lot::SortByKey(int from) {
  std::array<int, kMaxPlays + 1> keys;  // of the play at each slot
  for (int i = std::max(from, 1); i <= PlayCount; ++i)
    keys[i] = Items(i).KeyValue();
  for (int i = std::max(from, 1); i < PlayCount; ++i) {
    for (int j = i + 1; j <= PlayCount; ++j) {
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(Items(i), Items(j));
      }
    }
  }
}

bool Lot::IsLowest(int i) const {
  for (int j = 1; j <= PlayCount; ++j) {
    if (j != i && Items(i).Compare(Items(j)) == Comparison::SelfBeats) return false;
  }
  return true;
}

}  // namespace landlord
