// SPDX-License-Identifier: GPL-3.0-or-later
// Where a component's cards stand, the order in which they overlap, and the pile and unroll
// animations of a face-up hand. Every move goes through the card model; the card's stage shows it
// and paces the slides, so nothing here waits.
#include "seats/CardArea.h"

#include <algorithm>

namespace landlord {

void CardArea::CardPos(int index, int& x, int& y) const {
  // On a pile every slot lies where slot 1 lies when the cards are laid out.
  if (Display == Arrangement::Gathered) {
    x = Left + XStep();
    y = Top + YStep();
    return;
  }
  const bool popped = index >= 1 && index <= kMaxCards && PoppedFlags[index] != 0;
  const int out = popped ? kPopOffset : 0;
  if (Dir == Orientation::Horizontal) {
    x = SpanWidth > 0 ? SpanX(index) : Left + index * XStep();
    y = Top + YStep() + (Pop == PopSide::Up ? -out : Pop == PopSide::Down ? out : 0);
  } else {
    x = Left + XStep() + (Pop == PopSide::Left ? -out : Pop == PopSide::Right ? out : 0);
    y = Top + index * YStep();
  }
}

// The row's cards as it will hold them once the play under way is placed, as close as the span needs.
int CardArea::SpanX(int index) const {
  const int cards = std::max({Expected, CardCount, 1});
  const int step = cards > 1 ? std::min(kXStep, (SpanWidth - kCardWidth) / (cards - 1)) : kXStep;
  const int width = kCardWidth + (cards - 1) * step;
  const int start = Align == RowAlign::Start ? Left
                    : Align == RowAlign::End ? Left + SpanWidth - width
                                             : Left + (SpanWidth - width) / 2;
  return start + (index - 1) * step;
}

void CardArea::SetRowSpan(int width, RowAlign align) {
  SpanWidth = width;
  Align = align;
  Relayout();
}

// Bringing the cards forward in slot order puts each in front of the one before it.
void CardArea::Relayout() {
  for (int i = 1; i <= CardCount; ++i) {
    Card& card = *Cards[i];
    card.SetFaceDown(Back);
    card.Tag = i;
    int x = 0;
    int y = 0;
    CardPos(i, x, y);
    card.MoveTo(x, y);
    card.BringToFront();
  }
}

void CardArea::SetOriginLeft(int left) {
  Left = left;
  Relayout();
}

void CardArea::SetOriginTop(int top) {
  Top = top;
  Relayout();
}

void CardArea::SetDirection(Orientation direction) {
  if (direction == Dir) return;
  Dir = direction;
  Pop = direction == Orientation::Horizontal ? PopSide::Up : PopSide::Right;
  Relayout();
}

void CardArea::SetPopDirection(PopSide popDirection) {
  if (popDirection == Pop) return;
  const bool fits = Dir == Orientation::Horizontal
                        ? (popDirection == PopSide::Up || popDirection == PopSide::Down)
                        : (popDirection == PopSide::Left || popDirection == PopSide::Right);
  if (!fits) return;
  Pop = popDirection;
  Relayout();
}

// The step between cards in a column depends on the side shown (YStep), so turning re-lays.
void CardArea::SetFaceDown(bool faceDown) {
  if (faceDown == Back) return;
  Back = faceDown;
  Relayout();
}

// The front card slides back over the row to slot 1, hiding each card it passes.
Task<> CardArea::Gather() {
  if (Display == Arrangement::Gathered) co_return;
  ClearSelection();
  const unsigned clears = Clears;
  for (int i = CardCount; i >= 2; --i) {
    int x = 0;
    int y = 0;
    CardPos(i - 1, x, y);
    Card& front = *Cards[CardCount];
    co_await front.Slide(x, y);
    if (clears != Clears) co_return;
    if (i != CardCount) Cards[i]->SetVisible(false);
    front.Stage().StepDone();
    if (clears != Clears) co_return;
  }
  Display = Arrangement::Gathered;
}

// The front card travels out from slot 1 to its own slot, leaving each card behind as it passes.
Task<> CardArea::Spread() {
  if (Display == Arrangement::Spread) co_return;
  Display = Arrangement::Spread;
  const unsigned clears = Clears;
  for (int i = 1; i <= CardCount; ++i) {
    int x = 0;
    int y = 0;
    CardPos(i, x, y);
    Card& front = *Cards[CardCount];
    co_await front.Slide(x, y);
    if (clears != Clears) co_return;
    Cards[i]->MoveTo(x, y);
    Cards[i]->SetVisible(true);
    front.Stage().StepDone();
    if (clears != Clears) co_return;
  }
}

// A face-up hand closes into a pile, is sorted while closed, and opens again lowest card first.
Task<> CardArea::Arrange() {
  if (Back) co_return;
  const unsigned clears = Clears;
  co_await Gather();
  if (clears != Clears) co_return;
  SortCards();
  Relayout();
  co_await Spread();
}

}  // namespace landlord
