// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the rules tests: card sets from the one-character notation, and lots as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rules/CardTally.h"
#include "rules/CardValue.h"
#include "rules/HandSplitter.h"
#include "rules/Lot.h"
#include "rules/LotPath.h"
#include "rules/Notation.h"

namespace landlord::test {

inline CardTally Cards(std::string_view text) {
  CardTally cards;
  std::string error;
  EXPECT_TRUE(ParseCards(text, cards, error)) << text << ": " << error;
  return cards;
}

inline std::string Text(const CardTally& cards) {
  return FormatCards(cards);
}

// The 54 cards of one deck as values, lowest first: to shuffle and deal random hands from.
inline std::vector<int> DeckValues() {
  std::vector<int> deck;
  for (int value = kLowestValue; value <= kTwoValue; ++value)
    deck.insert(deck.end(), 4, value);
  deck.push_back(kSmallJoker);
  deck.push_back(kBigJoker);
  return deck;
}

// The plays of a path or a stored lot, blank-separated ("33 4567 8").
template <typename Plays>
std::string LotText(const Plays& plays) {
  std::string text;
  for (int i = 1; i <= plays.Count(); ++i) {
    if (i > 1) text += ' ';
    text += Text(plays.Items(i));
  }
  return text;
}

// A stored lot made of the given plays.
inline Lot MakeLot(const std::vector<std::string>& plays) {
  LotPath path;
  for (const auto& play : plays)
    path.Push(Cards(play));
  Lot lot;
  lot.AssignPath(path);
  return lot;
}

// Records every lot a search reports, as text, in order.
class LotRecorder {
 public:
  explicit LotRecorder(HandSplitter& lot) {
    lot.OnFound = [this](HandSplitter&, const LotPath& path, int worth) {
      Lots.push_back(LotText(path));
      Worths.push_back(worth);
    };
  }
  std::vector<std::string> Lots;
  std::vector<int> Worths;
};

}  // namespace landlord::test
