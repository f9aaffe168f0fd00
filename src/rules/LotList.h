// SPDX-License-Identifier: GPL-3.0-or-later
// TCardLotList: the best 100 lots a search reported, ranked.
//
// Mode 1 ranks lots of a whole hand (a lead, or a hand rating); mode 2 ranks answers, where play 1 of
// every lot beats the table and stays first. Lots equal in every measure keep their order of arrival.
#pragma once

#include <array>
#include <memory>

#include "rules/ArrayList.h"
#include "rules/CardType.h"
#include "rules/LotPath.h"

namespace landlord {

class TCardLotList {
 public:
  static constexpr int kCapacity = 100;

  TCardLotList();

  int Count() const { return LotCount; }
  int Capacity() const { return kCapacity; }
  // Entry I, 1..Count; 1 is the best.
  TCardArrayList& Items(int i);
  const TCardArrayList& Items(int i) const;
  int TailScores(int i) const;
  int HeadScores(int i) const;

  void Clear();
  // Copies a reported path into a new lot and inserts it.
  void AddPath(const TLotPath& path);
  // Ranks Lot into the list; false when the list is full and Lot does not rank before its last entry.
  bool Insert(const TCardArrayList& lot);

  int Mode = 1;
  const TCardType& CardTypes() const { return Types; }

 private:
  TCardType Types;
  int LotCount = 0;
  // Implementation state is the search helper's to choose; entries are owned by the list.
  struct TEntry {
    TCardArrayList Lot;
    int Tail = 0;
    int Head = 0;
  };
  std::unique_ptr<std::array<TEntry, kCapacity + 1>> Pool;
  std::array<int, kCapacity + 1> Rank{};
};

}  // namespace landlord
