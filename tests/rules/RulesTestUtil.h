// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the rules tests: card sets from the one-character notation, and lots as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rules/ArrayList.h"
#include "rules/CardArray.h"
#include "rules/CardLot.h"
#include "rules/LotPath.h"
#include "rules/Notation.h"

namespace landlord::test {

inline TCardArray Cards(std::string_view text) {
  TCardArray cards;
  std::string error;
  EXPECT_TRUE(ParseCards(text, cards, error)) << text << ": " << error;
  return cards;
}

inline std::string Text(const TCardArray& cards) {
  return FormatCards(cards);
}

// The plays of a path or a stored lot, blank-separated ("33 4567 8").
template <typename TPlays>
std::string LotText(const TPlays& plays) {
  std::string text;
  for (int i = 1; i <= plays.Count(); ++i) {
    if (i > 1) text += ' ';
    text += Text(plays.Items(i));
  }
  return text;
}

// A stored lot made of the given plays.
inline TCardArrayList Lot(const std::vector<std::string>& plays) {
  TLotPath path;
  for (const auto& play : plays)
    path.Push(Cards(play));
  TCardArrayList lot;
  lot.AssignPath(path);
  return lot;
}

// Records every lot a search reports, as text, in order.
class TLotRecorder {
 public:
  explicit TLotRecorder(TCardLot& lot) {
    lot.OnFound = [this](TCardLot&, const TLotPath& path, int worth) {
      Lots.push_back(LotText(path));
      Worths.push_back(worth);
    };
  }
  std::vector<std::string> Lots;
  std::vector<int> Worths;
};

}  // namespace landlord::test
