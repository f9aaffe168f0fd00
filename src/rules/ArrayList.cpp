// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ArrayList.h"

#include <algorithm>
#include <utility>

namespace landlord {
namespace {

// The weight of a play in the scores: 20 times its pattern's strength, plus its weakness.
constexpr int kStrengthWeight = 20;

}  // namespace

const TCardType& TCardArrayList::Table() const {
  static const TCardType fallback;
  return CardTypes != nullptr ? *CardTypes : fallback;
}

TCardTypeDef TCardArrayList::DefOf(const TCardArray& play) const {
  TCardTypeDef def;
  Table().GetDefByCode(play.PatternCode(), def);
  return def;
}

int TCardArrayList::Score(const TCardArray& play) const {
  return kStrengthWeight * DefOf(play).Strength + play.Weakness();
}

void TCardArrayList::AssignPath(const TLotPath& path) {
  PlayCount = std::min(path.Count(), kMaxPlays);
  for (int i = 1; i <= PlayCount; ++i)
    Plays[i - 1] = path.Items(i);
}

int TCardArrayList::Rating() const {
  int rating = 1;
  for (int i = 0; i < PlayCount; ++i)
    rating += Plays[i].Worth();
  return rating;
}

int TCardArrayList::ScoreFrom(int from) const {
  int score = 0;
  for (int i = std::max(from, 1); i <= PlayCount; ++i)
    score += Score(Items(i));
  return score;
}

int TCardArrayList::ScoreBefore(int from) const {
  int score = 0;
  for (int i = 1; i < from && i <= PlayCount; ++i)
    score += Score(Items(i));
  return score;
}

void TCardArrayList::SortByOrder(int from) {
  from = std::max(from, 1);
  TPlayKeys keys;
  for (int i = from; i <= PlayCount; ++i)
    keys.Key[i] = TPlayKeys::Pack(DefOf(Items(i)).PlayOrder, Items(i).Weakness(), i);
  OrderKeys(from, PlayCount, keys);
  Reorder(from, keys);
}

// A selection by exchange: the play in hand moves on whenever a later slot holds one that goes before
// it (a smaller PlayOrder, or the same and a larger Weakness). Ties keep whatever order the exchanges
// leave, so the exact scheme matters.
void TCardArrayList::OrderKeys(int from, int n, TPlayKeys& keys) {
  for (int i = std::max(from, 1); i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if ((keys.Key[j] >> TPlayKeys::kPlayBits) < (keys.Key[i] >> TPlayKeys::kPlayBits)) {
        std::swap(keys.Key[i], keys.Key[j]);
      }
    }
  }
}

// Slot I receives the play of slot Play(I): the permutation is followed cycle by cycle in place, so
// each play is copied once and no array of plays is made.
void TCardArrayList::Reorder(int from, const TPlayKeys& keys) {
  from = std::max(from, 1);
  std::array<bool, kMaxPlays + 1> placed{};
  for (int start = from; start <= PlayCount; ++start) {
    if (placed[start] || keys.Play(start) == start) continue;
    const TCardArray first = Plays[start - 1];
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

void TCardArrayList::SortByKey(int from) {
  for (int i = std::max(from, 1); i < PlayCount; ++i) {
    TCardArray& cur = Items(i);
    for (int j = i + 1; j <= PlayCount; ++j) {
      if (cur.KeyValue() > Items(j).KeyValue()) std::swap(cur, Items(j));
    }
  }
}

bool TCardArrayList::IsLowest(int i) const {
  for (int j = 1; j <= PlayCount; ++j) {
    if (j != i && Items(i).Compare(Items(j)) == kSelfBeats) return false;
  }
  return true;
}

}  // namespace landlord
