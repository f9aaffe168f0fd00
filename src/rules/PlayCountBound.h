// SPDX-License-Identifier: GPL-3.0-or-later
// PlayCountBound: the fewest plays any split of a tally into plays of the table can take, as a lower
// bound on the plays of every lot the search can report for it.
//
// The bound loosens the search's rules so that it can be worked out value by value: plays of rows from
// a start row on, in any order, a triple or a run of triples taking its attachments from any values
// (the lowest value of what is left must go into some play: a group, a run starting there, a triple
// or a run of triples starting there whose attachments are owed and paid by later values, or the
// attachment of a higher triple or run of triples). Every lot the search reports is such a split, so
// it has at least as many plays. From the triple-with-pair row on, where no play but a run of five
// single cards spans values, the answer follows from how many values hold each number of cards, for
// every choice of such runs. Otherwise answers are searched and kept for every thread across
// searches in a direct-mapped table, as the same small rests come back in every search.
#pragma once

#include <array>
#include <cstdint>

#include "rules/CardTally.h"
#include "rules/PatternTable.h"

namespace landlord {

class PlayCountBound {
 public:
  explicit PlayCountBound(const PatternTable& types);
  // The fewest plays of rows StartRow..31 that Rest splits into (0 for an empty rest).
  int Fewest(const CardTally& rest, int startRow) const;
  // The fewest plays of a whole hand as the lot search splits it: the rocket may also be laid down
  // as one play before the rest is split.
  int FewestOfHand(const CardTally& hand) const;

 private:
  static constexpr int kNoRow = 0;
  // Owed attachments: single cards and pairs still to be laid on triples taken.
  // Rest is packed four bits a value, value 1 lowest.
  int Search(std::uint64_t rest, int total, int singles, int pairs, int startRow) const;
  int Options(std::uint64_t rest, int total, int singles, int pairs, int startRow) const;

  std::array<int, 5> GroupRow{};                                 // by size
  std::array<std::array<int, kAceValue + 1>, 4> RunRow{};        // [cards per value][length]
  std::array<std::array<int, 5>, 3> PlaneRow{};                  // [attachment size][triples]
};

}  // namespace landlord
