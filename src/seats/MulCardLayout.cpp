// SPDX-License-Identifier: GPL-3.0-or-later
// Where a component's cards stand, the order in which they overlap, and the pile and unroll
// animations of a face-up hand. Every move goes through the card model; the card's stage shows it
// and paces the slides, so nothing here waits.
#include "seats/MulCard.h"

namespace landlord {

void TMulCard::CardPos(int index, int& x, int& y) const {
  // On a pile every slot lies where slot 1 lies when the cards are laid out.
  if (Display == dsGather) {
    x = Left + XStep();
    y = Top + YStep();
    return;
  }
  const bool popped = index >= 1 && index <= kMaxCards && PoppedFlags[index] != 0;
  const int out = popped ? kPopOffset : 0;
  if (Dir == dtHorizontal) {
    x = Left + index * XStep();
    y = Top + YStep() + (Pop == pdUp ? -out : Pop == pdDown ? out : 0);
  } else {
    x = Left + XStep() + (Pop == pdLeft ? -out : Pop == pdRight ? out : 0);
    y = Top + index * YStep();
  }
}

// Bringing the cards forward in slot order puts each in front of the one before it.
void TMulCard::Relayout() {
  for (int i = 1; i <= CardCount; ++i) {
    TCard& card = *Cards[i];
    card.SetShowDeck(Back);
    card.Tag = i;
    int x = 0;
    int y = 0;
    CardPos(i, x, y);
    card.MoveTo(x, y);
    card.BringToFront();
  }
}

void TMulCard::SetTLeft(int left) {
  Left = left;
  Relayout();
}

void TMulCard::SetTTop(int top) {
  Top = top;
  Relayout();
}

void TMulCard::SetDirection(TDirection direction) {
  if (direction == Dir) return;
  Dir = direction;
  Pop = direction == dtHorizontal ? pdUp : pdRight;
  Relayout();
}

void TMulCard::SetPopDirection(TPopDirection popDirection) {
  if (popDirection == Pop) return;
  const bool fits = Dir == dtHorizontal ? (popDirection == pdUp || popDirection == pdDown)
                                        : (popDirection == pdLeft || popDirection == pdRight);
  if (!fits) return;
  Pop = popDirection;
  Relayout();
}

// The step between cards in a column depends on the side shown (YStep), so turning re-lays.
void TMulCard::SetShowDeck(bool showDeck) {
  if (showDeck == Back) return;
  Back = showDeck;
  Relayout();
}

// The front card slides back over the row to slot 1, hiding each card it passes.
Task<> TMulCard::Gather() {
  if (Display == dsGather) co_return;
  ClearSelection();
  const unsigned clears = Clears;
  for (int i = CardCount; i >= 2; --i) {
    int x = 0;
    int y = 0;
    CardPos(i - 1, x, y);
    TCard& front = *Cards[CardCount];
    co_await front.SlideTo(x, y);
    if (clears != Clears) co_return;
    if (i != CardCount) Cards[i]->SetVisible(false);
    front.Stage().StepDone();
    if (clears != Clears) co_return;
  }
  Display = dsGather;
}

// The front card travels out from slot 1 to its own slot, leaving each card behind as it passes.
Task<> TMulCard::Spread() {
  if (Display == dsNormal) co_return;
  Display = dsNormal;
  const unsigned clears = Clears;
  for (int i = 1; i <= CardCount; ++i) {
    int x = 0;
    int y = 0;
    CardPos(i, x, y);
    TCard& front = *Cards[CardCount];
    co_await front.SlideTo(x, y);
    if (clears != Clears) co_return;
    Cards[i]->MoveTo(x, y);
    Cards[i]->SetVisible(true);
    front.Stage().StepDone();
    if (clears != Clears) co_return;
  }
}

// A face-up hand closes into a pile, is sorted while closed, and opens again lowest card first.
Task<> TMulCard::Arrange() {
  if (Back) co_return;
  const unsigned clears = Clears;
  co_await Gather();
  if (clears != Clears) co_return;
  SortCards();
  Relayout();
  co_await Spread();
}

}  // namespace landlord
