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
// every choice of such runs. From lower rows, every choice of the plays that span values (runs, and
// runs of triples with the attachments they owe) is searched, and what they leave follows from the
// sizes of its values and the attachments owed; answers are kept for every thread across searches in
// a direct-mapped table, as the same small rests come back in every search.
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
  // Fewest for a rest from the triple-with-pair row on in which no run of five single cards forms,
  // from how many values it holds once, twice, three and four times.
  static int FewestOfSizes(int ones, int twos, int threes, int fours, int startRow);
  // The fewest plays of a whole hand as the lot search splits it: the rocket may also be laid down
  // as one play before the rest is split.
  int FewestOfHand(const CardTally& hand) const;

 private:
  static constexpr int kNoRow = 0;
  // Owed attachments: single cards and pairs that runs of triples taken may still take. Rest is
  // packed four bits a value, value 1 lowest; Frozen holds the sizes of further values that no play
  // spanning values can take a card of, and Total counts the cards of both.
  int Spans(std::uint64_t rest, int frozen, int total, int singles, int pairs, int startRow) const;
  std::uint64_t SpanStarts(std::uint64_t rest, int startRow) const;

  std::array<std::array<int, kAceValue + 1>, 4> RunRow{};        // [cards per value][length]
  std::array<std::array<int, 5>, 3> PlaneRow{};                  // [attachment size][triples]
  // Which kinds of runs some row from a start row on holds.
  struct SpanKinds {
    bool Singles = false;
    bool Pairs = false;
    bool Triples = false;  // runs of triples, with attachments or without
  };
  std::array<SpanKinds, kRocketRow + 1> Spanning{};  // by start row
};

}  // namespace landlord
