// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Table.h"

namespace landlord {
namespace {

// Holds the fixed layout of the table as one row of settings per component and applies it when a
// table is constructed. The constructor walks the rows in component order, so row n - 1 configures
// MulCard(n), and the deck gets its own position first. Neighbour numbers become pointers into the
// same table, with 0 turned into null.
struct TComponentSettings {
  int SerialNo;  // also the Tag; 0 for displays and kept-card areas
  int TLeft;
  int TTop;
  TDirection Direction;
  TPopDirection PopDirection;
  bool ShowDeck;
  bool TS;
  const char* Hint;
  int Up;  // neighbours by component number, 0 for none
  int Down;
  bool HasDeck;
};

// MulCard1..MulCard9, as the window lays the table out.
constexpr std::array<TComponentSettings, kTableComponents> kSettings{{
    {1, 470, 10, dtVertical, pdRight, false, false, "", 3, 2, true},
    {2, 10, 10, dtVertical, pdRight, false, false, "", 1, 3, true},
    {3, 100, 320, dtHorizontal, pdUp, false, false, "", 2, 1, true},
    {0, 140, 140, dtHorizontal, pdUp, false, false, "下家出牌", 0, 0, true},
    {0, 160, 160, dtHorizontal, pdUp, false, false, "上家出牌", 0, 0, true},
    {0, 120, 120, dtHorizontal, pdUp, false, false, "自家出牌", 0, 0, true},
    {0, 150, 20, dtHorizontal, pdUp, true, true, "", 0, 0, false},
    {0, 240, 20, dtHorizontal, pdUp, true, true, "", 0, 0, false},
    {0, 330, 20, dtHorizontal, pdUp, true, true, "", 0, 0, false},
}};

}  // namespace

TTable::TTable() {
  FullCard1.TLeft = kDeckLeft;
  FullCard1.TTop = kDeckTop;
  for (int n = 1; n <= kTableComponents; ++n) {
    const TComponentSettings& settings = kSettings[n - 1];
    TMulCard& component = MulCard(n);
    // Both fields take the same number, so components 4 to 9 all carry 0 and can't be told apart
    // by it.
    component.Tag = settings.SerialNo;
    component.SerialNo = settings.SerialNo;
    component.SetTLeft(settings.TLeft);
    component.SetTTop(settings.TTop);
    component.SetDirection(settings.Direction);
    component.SetPopDirection(settings.PopDirection);
    component.SetShowDeck(settings.ShowDeck);
    component.TS = settings.TS;
    component.Hint = settings.Hint;
    // The pointer may refer to a component that is configured later in the loop, since the whole
    // array exists before the constructor body runs. It stays valid because the table can't be
    // copied. Following Down from 1 gives 2, 3 and 1 again, the order of NextSeat.
    component.UpMulCard = settings.Up ? &MulCard(settings.Up) : nullptr;
    component.DownMulCard = settings.Down ? &MulCard(settings.Down) : nullptr;
    component.FullCard = settings.HasDeck ? &FullCard1 : nullptr;
  }
}

}  // namespace landlord
