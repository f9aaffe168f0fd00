// SPDX-License-Identifier: GPL-3.0-or-later
// Lot: one stored lot, its plays in playing order, with the measures lots are ranked by.
//
// A lot is a fixed array of plays held by value, so the ranked list can keep a pool of them and
// refill one in place instead of allocating for every lot a search reports.
#pragma once

#include <array>

#include "rules/CardTally.h"
#include "rules/LotPath.h"
#include "rules/PatternTable.h"

namespace landlord {

class Lot {
 public:
  // Every play holds at least one card of the hand.
  static constexpr int kMaxPlays = kMostHandCards;

  void Clear() { PlayCount = 0; }
  int Count() const { return PlayCount; }
  CardTally& Items(int i) { return Plays[i - 1]; }  // 1..Count
  const CardTally& Items(int i) const { return Plays[i - 1]; }
  void AssignPath(const LotPath& path);

  // 1 plus the sum of Worth over the plays.
  int Rating() const;
  // Sum of the scores (20 * Strength + Weakness) of plays From..Count, and of plays 1..From-1.
  int ScoreFrom(int from) const;
  int ScoreBefore(int from) const;
  // The sort keys of plays 1..n, each its PlayOrder and Weakness packed with the number of the play
  // the slot holds, so that a smaller key goes first. Filled by whoever knows the plays; left
  // uninitialised, as they are made for every lot a search reports.
  struct PlayKeys {
    std::array<int, kMaxPlays + 1> Key;
    static int Pack(int order, int weakness, int play) {
      constexpr int kWeakest = 15;  // the weakness of a three, the largest there is
      const int lowerFirst = kWeakest - (weakness < 0 ? 0 : weakness > kWeakest ? kWeakest : weakness);
      return ((order * (kWeakest + 1) + lowerFirst) << kPlayBits) | play;
    }
    int Play(int i) const { return Key[i] & ((1 << kPlayBits) - 1); }
    static constexpr int kPlayBits = 5;  // plays are numbered 1..20
  };
  // Exchanges the keys of slots From..N into playing order.
  static void OrderKeys(int from, int n, PlayKeys& keys);

  // Plays From..Count into ascending PlayOrder (lower cards first among equals), or ascending KeyValue.
  void SortByOrder(int from);
  // Moves the plays from From on into the order of Keys, as OrderKeys left them.
  void Reorder(int from, const PlayKeys& keys);
  void SortByKey(int from);
  // Play I beats none of the other plays of the lot.
  bool IsLowest(int i) const;

  // Borrowed from the lot list that fills the entry; a lot made on its own uses a table of its own.
  const PatternTable* CardTypes = nullptr;

 private:
  const PatternTable& Table() const;
  PatternRow DefOf(const CardTally& play) const;
  int Score(const CardTally& play) const;

  std::array<CardTally, kMaxPlays> Plays{};
  int PlayCount = 0;
};

}  // namespace landlord
