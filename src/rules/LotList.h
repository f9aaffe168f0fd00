// SPDX-License-Identifier: GPL-3.0-or-later
// TCardLotList: the best 100 lots a search reported, ranked.
//
// Mode 1 ranks lots of a whole hand (a lead, or a hand rating); mode 2 ranks answers, where play 1 of
// every lot beats the table and stays first. Lots equal in every measure keep their order of arrival.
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

#include "rules/ArrayList.h"
#include "rules/CardLot.h"
#include "rules/CardType.h"
#include "rules/LotPath.h"

namespace landlord {

class TCardLotList {
 public:
  static constexpr int kCapacity = 100;

  TCardLotList();
  // Entries point at the list's own table.
  TCardLotList(const TCardLotList&) = delete;
  TCardLotList& operator=(const TCardLotList&) = delete;

  int Count() const { return LotCount; }
  int Capacity() const { return kCapacity; }
  // Entry I, 1..Count; 1 is the best.
  TCardArrayList& Items(int i) { return Settled(i).Lot; }
  const TCardArrayList& Items(int i) const { return Settled(i).Lot; }
  int TailScores(int i) const { return Entry(i).Tail; }
  int HeadScores(int i) const { return Entry(i).Head; }

  void Clear() { LotCount = 0; }
  // Copies a reported path into a new lot and inserts it.
  void AddPath(const TLotPath& path);
  // Ranks Lot into the list; false when the list is full and Lot does not rank before its last entry.
  bool Insert(const TCardArrayList& lot);
  // The least worth (rating less 1) of a lot AddPath may still take: a full list refuses every lot
  // rated below its last entry, and its last entry only rises.
  int LeastWorthTaken() const { return LotCount == kCapacity ? Entry(LotCount).Rating - 1 : kAnyWorth; }
  // The handler of a search that fills this list: adds the path, and tells the search the floor
  // below which the list takes nothing more, so that it need not walk there.
  void Collect(TCardLot& sender, const TLotPath& path) {
    AddPath(path);
    sender.RaiseFloor(LeastWorthTaken());
  }

  int Mode = 1;
  const TCardType& CardTypes() const { return Types; }

 private:
  static constexpr int kAnyWorth = -(1 << 20);
  using TPlayRows = std::array<std::int8_t, TCardArrayList::kMaxPlays + 1>;  // 1-based, 0 for none
  struct TEntry {
    TCardArrayList Lot;
    int Rating = 0;
    int Tail = 0;
    int Head = 0;
    // Until Ordered, the plays from From on stand in the order of the path, and Rows holds the
    // table row of each play for putting them in playing order.
    bool Ordered = true;
    int From = 1;
    TPlayRows Rows;
  };

  TEntry& Entry(int i) { return Pool[Rank[i - 1]]; }
  const TEntry& Entry(int i) const { return Pool[Rank[i - 1]]; }
  // Entry I with its plays in playing order; the pool is the list's cache, so a const list orders too.
  TEntry& Settled(int i) const;
  void Measure(const TLotPath& path, int plays, TPlayRows& rows, int& tail, int& head) const;
  const TCardTypeDef& DefOfRow(int row) const;
  // The rank a lot with these measures takes, 1..Count+1; Capacity+1 when it is refused.
  int RankOf(int rating, int tail, int head) const;
  bool GoesBefore(const TEntry& entry, int rating, int tail, int head) const;
  // Makes room at rank Pos (the last entry drops out of a full list) and returns its entry.
  TEntry& Open(int pos);

  TCardType Types;
  int LotCount = 0;
  int RankedMode = 0;  // the mode the entries were ranked under
  mutable std::vector<TEntry> Pool;  // never reallocated once reserved; Settled orders in place
  std::array<int, kCapacity> Rank{};  // pool index of each rank; the ranks past Count are free
};

}  // namespace landlord
