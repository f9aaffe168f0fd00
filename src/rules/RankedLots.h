// SPDX-License-Identifier: GPL-3.0-or-later
// RankedLots: the best 100 lots a search reported, ranked.
//
// Ranking::Lead ranks lots of a whole hand (a lead, or a hand rating); Ranking::Beat ranks answers,
// where play 1 of every lot beats the table and stays first. Lots equal in every measure keep their
// order of arrival.
//
// A search reports thousands of lots and the list refuses most of them, so a reported path is ranked
// from its measures first (sorting a lot's plays changes none of them) and copied only when it is
// taken. Many lots taken drop out again before anyone reads them, so a lot's plays are put in
// playing order when its entry is first read. Entries live in a pool whose room is reserved at the
// first lot and whose entries are made as the list first grows to them (most lists never fill, and
// every seat holds two); the ranking moves pool indices, never lots.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/Lot.h"
#include "rules/HandSplitter.h"
#include "rules/PatternTable.h"
#include "rules/LotPath.h"

namespace landlord {

// How a list ranks its lots. The value is the first play that ranking sorts (an answer's play 1
// stays first); a value of neither kind sorts from there and keeps ties in order of arrival.
enum class Ranking : std::uint8_t { Lead = 1, Beat = 2 };
constexpr int FirstSortedPlay(Ranking mode) {
  return static_cast<int>(mode);
}

class RankedLots {
 public:
  static constexpr int kCapacity = 100;

  RankedLots();
  // Entries point at the list's own table.
  RankedLots(const RankedLots&) = delete;
  RankedLots& operator=(const RankedLots&) = delete;

  int Count() const { return LotCount; }
  int Capacity() const { return kCapacity; }
  // Entry I, 1..Count; 1 is the best.
  Lot& Items(int i) { return Settled(i).Stored; }
  const Lot& Items(int i) const { return Settled(i).Stored; }
  // Entry I with its plays in whatever order they stand: for readers of what the order does not
  // change (the rating, the number of plays, the plays as a set), who spare the list ordering them.
  const Lot& Unordered(int i) const { return Entry(i).Stored; }
  // Items(i).Rating(), as the list keeps it.
  int RatingOf(int i) const { return Entry(i).Rating; }
  int TailScores(int i) const { return Entry(i).Tail; }
  int HeadScores(int i) const { return Entry(i).Head; }

  void Clear() { LotCount = 0; }
  // Copies a reported path into a new lot and inserts it; the worth of its plays when known (a
  // search's PathWorth).
  void AddPath(const LotPath& path, int worth = kUnknownWorth);
  // Ranks a lot into the list; false when the list is full and it does not rank before the last entry.
  bool Insert(const Lot& lot);
  // The least worth (rating less 1) of a lot AddPath may still take: a full list refuses every lot
  // rated below its last entry, and its last entry only rises.
  int LeastWorthTaken() const { return LotCount == kCapacity ? Entry(LotCount).Rating - 1 : kAnyWorth; }
  // The least score of the answering play of a lot of the worth LeastWorthTaken that the list may
  // still take: a full list ranking answers, all of its entries ranked so, refuses a lot rated as its
  // last entry whose answer scores lower, and that score only rises while the last entry's rating
  // stays. Any score otherwise.
  int LeastHeadTaken() const {
    return Mode == Ranking::Beat && RankedMode == FirstSortedPlay(Mode) && LotCount == kCapacity
               ? Entry(LotCount).Head
               : kAnyWorth;
  }
  // The least score of all plays of a lot of the worth LeastWorthTaken that a full list ranking
  // leads, all of its entries ranked so, refuses: its last entry's (an equal one arrives after it).
  // That score only falls while the last entry's rating stays. No score otherwise.
  int LeastTailRefused() const {
    return Mode == Ranking::Lead && RankedMode == FirstSortedPlay(Mode) && LotCount == kCapacity
               ? Entry(LotCount).Tail
               : HandSplitter::kNoCeiling;
  }
  // The handler of a search that fills this list: adds the path, and tells the search the floor
  // below which the list takes nothing more, so that it need not walk there. A list that is not
  // full takes every lot and has no floor to tell.
  void Collect(HandSplitter& sender, const LotPath& path) {
    AddPath(path, sender.PathWorth());
    if (LotCount == kCapacity) sender.RaiseFloor(LeastWorthTaken(), LeastHeadTaken(), LeastTailRefused());
  }
  // What a play scores in a lot: 20 times the strength of its pattern's row (Row, or the row its
  // cards classify as when Row is LotPath::kUnknownRow) plus its weakness.
  static int PlayScore(const PatternTable& types, const CardTally& play, int row);
  // The part of a play's score its pattern's row gives: 20 times its strength (0 for no row).
  static int StrengthScore(const PatternTable& types, int row);

  Ranking Mode = Ranking::Lead;
  const PatternTable& CardTypes() const { return Types; }

 private:
  static constexpr int kAnyWorth = -(1 << 20);
  static constexpr int kUnknownWorth = kAnyWorth;
  struct PoolEntry {
    Lot Stored;
    int Rating = 0;
    int Tail = 0;
    int Head = 0;
    // Until Ordered, the plays from From on stand in the order of the path, and Rows holds the
    // table row of each play as the path knew it (LotPath::kUnknownRow if not) for putting them in
    // playing order.
    bool Ordered = true;
    int From = 1;
    LotPath::PlayRows Rows;
  };

  PoolEntry& Entry(int i) { return Pool[Rank[i - 1]]; }
  const PoolEntry& Entry(int i) const { return Pool[Rank[i - 1]]; }
  // Entry I with its plays in playing order; the pool is the list's cache, so a const list orders too.
  PoolEntry& Settled(int i) const;
  // What a lot is ranked by: its rating, and the scores of the plays before the first one the mode
  // sorts (Head) and from it on (Tail).
  struct Measures {
    int Rating = 1;
    int Tail = 0;
    int Head = 0;
  };
  void Measure(const LotPath& path, int plays, int worth, Measures& measures) const;
  int ScoreOf(const LotPath& path, int play) const;
  // The table row of a play of an entry not yet ordered.
  int RowOf(const PoolEntry& entry, int play) const;
  const PatternRow& DefOfRow(int row) const;
  // The rank a lot of this key takes, 1..Count+1; Capacity+1 when it is refused.
  int RankOf(std::int64_t key) const;
  // The key of a lot of these measures under the current mode: the order of the list.
  std::int64_t OrderKey(int rating, int tail, int head) const;
  // Makes room at rank Pos (the last entry drops out of a full list) for an entry of Key, and returns
  // the entry.
  PoolEntry& Open(int pos, std::int64_t key);
  // The key of entry I.
  std::int64_t KeyOf(int i) const { return Keys[Rank[i - 1]]; }

  PatternTable Types;
  int LotCount = 0;
  int RankedMode = 0;  // FirstSortedPlay of the mode the entries were ranked under
  mutable std::vector<PoolEntry> Pool;  // never reallocated once reserved; Settled orders in place
  // The pool index of each rank, the ranks past Count free; bytes, as every insertion shifts them.
  std::array<std::uint8_t, kCapacity> Rank{};
  // The measures of each pool entry as one number, under the mode it was ranked by: an entry goes
  // before one of a smaller key. Apart from the entries, so that the ranking reads them side by side.
  std::array<std::int64_t, kCapacity> Keys{};
};

}  // namespace landlord
