// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreBounds: the least score the ranking can give the plays of any lot of a rest, for leaving out
// parts of a search whose lots a full list would refuse for their score.
//
// A play scores the strength part of its pattern's row plus its weakness, and its weakness is at
// least that of its highest card (a group's is its value's, a run's that of a middle value, a
// two-part play's the rounded-up mean of its cards). A lot of Rest in exactly K plays of a set of rows
// therefore scores at least the least strength parts of K plays of those rows whose card counts add
// up to Rest's total, plus the weaknesses of Rest's K highest cards: every play has a highest card of
// its own. (The most score has no bound as tight: answers, ranked by the higher score, gained nothing
// from one.)
#pragma once

#include <array>
#include <cstdint>

#include "rules/CardTally.h"
#include "rules/PatternTable.h"

namespace landlord {

class ScoreBounds {
 public:
  static constexpr int kMaxCards = kMostHandCards;
  // The strength parts are bounded for lots of up to this many plays (a few plays of the best worth
  // are what a full list keeps); for more, only the weaknesses.
  static constexpr int kMostPlays = 10;
  // What Least answers when Rest has no split into that many plays of the rows.
  static constexpr int kNoSplit = 1 << 20;

  // What a play of Row scores for its pattern before its weakness, and its number of cards.
  void PlanRow(int row, int cards, int strengthScore);
  // The least score of a lot of Rest in exactly Plays plays, each of one of the Rows (a bit set of
  // table rows); kNoSplit when no such split exists. Rest holds at most kMaxCards cards.
  int Least(const CardTally& rest, std::uint32_t rows, int plays) const;
  // The weaknesses of the Plays highest cards of Rest (all of them when it holds fewer).
  static int HighestWeaknesses(const CardTally& rest, int plays);

 private:
  // The least strength parts of Plays plays of a set of rows holding Cards cards in all, for every
  // number of cards and plays; worked out once for a set of rows and kept for the thread while no
  // other set takes its place.
  // Trivial, so that the cache is made zeroed at once: no set of rows is 0.
  struct Splits {
    std::uint32_t Rows;
    std::array<std::array<std::uint16_t, kMostPlays + 1>, kMaxCards + 1> Least;  // [cards][plays]
  };
  const Splits& SplitsOf(std::uint32_t rows) const;
  void WorkOut(std::uint32_t rows, Splits& splits) const;

  std::array<int, kPatternRows + 1> CardsOfRow{};
  std::array<int, kPatternRows + 1> StrengthOfRow{};
};

}  // namespace landlord
