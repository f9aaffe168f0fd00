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

// The readable table's display of each seat: its span's left end and width when it shares the row,
// the span when it has the row alone (the human always has), the row's top edge (the cards stand one
// face-up step below it) and the row's alignment. The two computers share the row between their hands
// (x 96..485) below their count labels; alone, a computer's span stops short of the other computer's
// Pass badge (x 106..161 and 420..475). The human's row ends just above the play button (y 296).
struct ReadableDisplay {
  int Left;
  int Width;
  int AloneLeft;
  int AloneWidth;
  int Top;
  RowAlign Align;
};
constexpr std::array<ReadableDisplay, kSeatCount> kReadableDisplays{{
    {293, 186, 165, 314, 87, RowAlign::End},
    {102, 186, 102, 314, 87, RowAlign::Start},
    {102, 377, 102, 377, 183, RowAlign::Centre},
}};

}  // namespace

void CardTable::SetReadableDisplays(bool readable) {
  Readable = readable;
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const ComponentSettings& classic = kSettings[seat + kSeatCount - 1];
    const ReadableDisplay& place = kReadableDisplays[seat - 1];
    CardArea& display = Show(seat);
    display.SetRowSpan(readable ? place.AloneWidth : 0, readable ? place.Align : RowAlign::Start);
    display.SetOriginLeft(readable ? place.AloneLeft : classic.OriginLeft);
    display.SetOriginTop(readable ? place.Top : classic.OriginTop);
  }
  FitComputerRows();
}

// A display that is moved lays its cards out again at once.
void CardTable::FitComputerRows() {
  if (!Readable) return;
  const auto holds = [](const CardArea& display) {
    return display.Count() > 0 || display.ExpectedCards() > 0;
  };
  const bool shared = holds(Show(1)) && holds(Show(2));
  for (int seat = 1; seat < kHumanSeat; ++seat) {
    const ReadableDisplay& place = kReadableDisplays[seat - 1];
    CardArea& display = Show(seat);
    const int left = shared ? place.Left : place.AloneLeft;
    const int width = shared ? place.Width : place.AloneWidth;
    if (display.OriginLeft() == left && display.RowSpan() == width) continue;
    display.SetRowSpan(width, place.Align);
    display.SetOriginLeft(left);
  }
}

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
