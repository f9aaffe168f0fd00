// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CardTable.h"

namespace landlord {
namespace {

struct ComponentSettings {
  int seat;  // also the Tag; 0 for displays and kept-card areas
  int OriginLeft;
  int OriginTop;
  Orientation Direction;
  PopSide PopDirection;
  bool FaceDown;
  bool sharesCards;
  const char* Hint;
  int Up;  // neighbours by component number, 0 for none
  int Down;
  bool HasDeck;
};

// Areas 1..9, as the window lays the table out.
constexpr std::array<ComponentSettings, kTableComponents> kSettings{{
    {1, 470, 10, Orientation::Vertical, PopSide::Right, false, false, "", 3, 2, true},
    {2, 10, 10, Orientation::Vertical, PopSide::Right, false, false, "", 1, 3, true},
    {3, 100, 320, Orientation::Horizontal, PopSide::Up, false, false, "", 2, 1, true},
    {0, 140, 140, Orientation::Horizontal, PopSide::Up, false, false, "下家出牌", 0, 0, true},
    {0, 160, 160, Orientation::Horizontal, PopSide::Up, false, false, "上家出牌", 0, 0, true},
    {0, 120, 120, Orientation::Horizontal, PopSide::Up, false, false, "自家出牌", 0, 0, true},
    {0, 150, 20, Orientation::Horizontal, PopSide::Up, true, true, "", 0, 0, false},
    {0, 240, 20, Orientation::Horizontal, PopSide::Up, true, true, "", 0, 0, false},
    {0, 330, 20, Orientation::Horizontal, PopSide::Up, true, true, "", 0, 0, false},
}};

}  // namespace

CardTable::CardTable() {
  deck.OriginLeft = kDeckLeft;
  deck.OriginTop = kDeckTop;
  for (int n = 1; n <= kTableComponents; ++n) {
    const ComponentSettings& settings = kSettings[n - 1];
    CardArea& component = Area(n);
    component.Tag = settings.seat;
    component.seat = settings.seat;
    component.SetOriginLeft(settings.OriginLeft);
    component.SetOriginTop(settings.OriginTop);
    component.SetDirection(settings.Direction);
    component.SetPopDirection(settings.PopDirection);
    component.SetFaceDown(settings.FaceDown);
    component.sharesCards = settings.sharesCards;
    component.Hint = settings.Hint;
    component.previousSeat = settings.Up ? &Area(settings.Up) : nullptr;
    component.nextSeat = settings.Down ? &Area(settings.Down) : nullptr;
    component.deck = settings.HasDeck ? &deck : nullptr;
  }
}

}  // namespace landlord
