// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/CardArea.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "seats/ComputerPlayer.h"

namespace landlord {
namespace {

// Handlers may rebind the very event they serve (a display taking a card rebinds its clicks), so an
// event runs from a copy; an unbound one is skipped.
template <typename Event, typename... Args>
void Fire(const Event& event, Args&&... args) {
  if (Event handler = event) handler(std::forward<Args>(args)...);
}

// A card that leaves a component keeps no trace of it: no click reaches the component any more.
void Release(Card& card) {
  card.OnClick = nullptr;
  card.OnRightButtonPress = nullptr;
  card.SetHint(card.Hint(), false);
}

}  // namespace

CardArea::CardArea() {
  Clear();
}

void CardArea::Clear() {
  if (!sharesCards) {
    for (int i = 1; i <= CardCount; ++i) {
      Release(*Cards[i]);
      if (deck != nullptr) deck->ReturnCard(*Cards[i]);
    }
  }
  ++Clears;
  Expected = 0;
  Cards.fill(nullptr);
  CardCount = 0;
  Selected = 0;
  Hand.Clear();
  ClearSelection();
}

Task<int> CardArea::AddCard(Card& card) {
  if (CardCount >= kMaxCards) co_return 0;
  // The card takes the next slot.
  ++CardCount;
  Cards[CardCount] = &card;
  PoppedFlags[CardCount] = 0;
  card.Tag = CardCount;
  // It flies in on top, showing the face it had where it came from.
  card.SetVisible(true);
  card.BringToFront();
  int x = 0;
  int y = 0;
  CardPos(CardCount, x, y);
  const unsigned clears = Clears;
  co_await card.Slide(x, y);
  if (clears != Clears) co_return 0;
  // On a pile only the top card shows.
  if (Display == Arrangement::Gathered && CardCount >= 2) Cards[CardCount - 1]->SetVisible(false);
  // Once arrived it takes this component's side, hint and clicks.
  card.SetFaceDown(Back);
  BindClicks(card);
  card.OnRightButtonPress = [this](Card& sender) { CardRightClick(sender); };
  Hand.AddCard(card.Value());
  CheckInvariants();
  co_return CardCount;
}

void CardArea::RemoveCard(int index) {
  if (index < 1 || index > CardCount) return;
  Card& card = *Cards[index];
  Release(card);
  for (int i = index; i < CardCount; ++i) {
    Cards[i] = Cards[i + 1];
    Cards[i]->Tag = i;
    PoppedFlags[i] = PoppedFlags[i + 1];
  }
  Cards[CardCount] = nullptr;
  PoppedFlags[CardCount] = 0;
  --CardCount;
  Hand.RemoveCard(card.Value());
  CheckInvariants();
}

void CardArea::ClearSelection() {
  const bool hadSelection = Selected > 0;
  Selected = 0;
  PoppedFlags.fill(0);
  Selection.Clear();
  if (!hadSelection) return;
  Relayout();
  Fire(OnSelectCard, *this, false);
}

// An exchange sort of the faces: the sprites keep their slots (and their places on the table), only
// value and suit move between them, and each Popped flag follows its face.
void CardArea::SortCards() {
  for (int i = 1; i < CardCount; ++i) {
    for (int j = i + 1; j <= CardCount; ++j) {
      Card& low = *Cards[i];
      Card& high = *Cards[j];
      if (low.Value() < high.Value() || (low.Value() == high.Value() && low.Suit() <= high.Suit())) continue;
      const int value = low.Value();
      const int suit = low.Suit();
      low.SetCard(high.Value(), high.Suit());
      high.SetCard(value, suit);
      std::swap(PoppedFlags[i], PoppedFlags[j]);
    }
  }
  CheckInvariants();
}

bool CardArea::Selectable(const Card& card) const {
  if (Mode != TurnMode::Human || Display != Arrangement::Spread) return false;
  // Only a card this component holds, in the slot it says: a sprite shared with a kept-card area
  // belongs to the hand that took it in last.
  return card.Tag >= 1 && card.Tag <= CardCount && Cards[card.Tag] == &card;
}

void CardArea::CardClick(Card& sender) {
  if (!Selectable(sender)) return;
  const int i = sender.Tag;
  if (PoppedFlags[i] == 0) {
    PoppedFlags[i] = 1;
    ++Selected;
    Selection.AddCard(sender.Value());
  } else {
    PoppedFlags[i] = 0;
    --Selected;
    Selection.RemoveCard(sender.Value());
  }
  Fire(OnSelectCard, *this, !Selection.PatternCode().Empty());
  int x = 0;
  int y = 0;
  CardPos(i, x, y);
  sender.MoveTo(x, y);
  if (Selection.Total() == 0) {
    Fire(OnCanPass, *this);
  } else {
    Fire(OnCanOut, *this, Selection);
  }
}

// Toggles the run of consecutive values that ends at the clicked card, and the cards of its value to
// its right, as long as they are in the state the clicked card was in.
void CardArea::CardRightClick(Card& sender) {
  if (!Selectable(sender)) return;
  // The clicked card itself.
  const int i = sender.Tag;
  const int state = PoppedFlags[i];
  // The owner's answers to the clicks could clear the hand; then the run ends.
  const unsigned clears = Clears;
  CardClick(sender);
  if (clears != Clears) return;
  // Leftward, one value at a time (or only the clicked value when its left neighbour has it).
  if (i > 1) {
    const int step = std::min(sender.Value() - Cards[i - 1]->Value(), 1);
    const Card* current = &sender;
    for (int j = i - 1; j >= 1; --j) {
      if (current->Value() - Cards[j]->Value() > step || PoppedFlags[j] != state) break;
      current = Cards[j];
      CardClick(*Cards[j]);
      if (clears != Clears) return;
    }
  }
  // Rightward, the clicked value only.
  for (int j = i + 1; j <= CardCount; ++j) {
    if (Cards[j]->Value() != sender.Value() || PoppedFlags[j] != state) break;
    CardClick(*Cards[j]);
    if (clears != Clears) return;
  }
}

// The card that leaves k-th from last: SelArray's entries are walked in their own order (largest
// group first, then higher value), and within a value the lowest slot goes first.
Card* CardArea::FindSelected(int k) const {
  int p = Selected - k + 1;
  int value = 0;
  for (int e = 1; e <= Selection.ValueCount(); ++e) {
    if (p <= Selection.CountAt(e)) {
      value = Selection.ValueAt(e);
      break;
    }
    p -= Selection.CountAt(e);
  }
  if (value == 0) return nullptr;
  const bool anyFlag = Mode == TurnMode::Computer;
  for (int slot = 1; slot <= CardCount; ++slot) {
    if (Cards[slot]->Value() == value && (anyFlag || PoppedFlags[slot] != 0)) return Cards[slot];
  }
  return nullptr;
}

Task<> CardArea::PopCards() {
  Fire(OnStartPopCard, *this, Selection);
  for (int k = Selected; k >= 1; --k) {
    Card* card = FindSelected(k);
    if (card == nullptr) continue;
    PoppedFlags[card->Tag] = 0;
    RemoveCard(card->Tag);
    const unsigned clears = Clears;
    // The handler may rebind the event, so it runs from a copy that lives until its task ends.
    if (DeleteCardEvent handler = OnDeleteCard) co_await handler(*this, *card);
    if (clears != Clears) co_return;
  }
  // Selected still holds the play's size, so the rest of the hand closes up.
  ClearSelection();
}

Task<> CardArea::PlayCards(const CardTally& play) {
  Selection.Assign(play);
  Selected = Selection.Total();
  co_await PopCards();
}

Task<> CardArea::PlayValue(int value, int n) {
  Selection.Clear();
  Selection.Add(value, n);
  Selected = Selection.Total();
  co_await PopCards();
}

Task<> CardArea::PlayLowest(int n) {
  if (n < 1) co_return;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (Hand.CountOf(value) >= n) {
      co_await PlayValue(value, n);
      co_return;
    }
  }
}

void CardArea::DoPass() {
  Fire(OnPass, *this);
}

// A table display shows exactly the seat's latest play: the first card of a new play takes the
// earlier play off the display (hidden where it lies, listed no more), so no card of an earlier and
// longer play stays in view beyond the new one.
Task<> CardArea::PlaceCard(Card& card) {
  if (PlaceIndex == 1) TakeDownPlay();
  if (PlaceIndex < 1 || PlaceIndex > CardCount) {
    co_await AddCard(card);
    ++PlaceIndex;
    co_return;
  }
  Card* old = Cards[PlaceIndex];
  Cards[PlaceIndex] = &card;
  card.Tag = PlaceIndex;
  card.SetVisible(true);
  card.BringToFront();
  int x = 0;
  int y = 0;
  CardPos(PlaceIndex, x, y);
  const unsigned clears = Clears;
  co_await card.Slide(x, y);
  if (clears != Clears) co_return;
  card.SetFaceDown(Back);
  BindClicks(card);
  Hand.AddCard(card.Value());
  ++PlaceIndex;
  Hand.RemoveCard(old->Value());
  if (old != &card) {
    Release(*old);
    old->SetVisible(false);
  }
  CheckInvariants();
}

void CardArea::TakeDown() {
  TakeDownPlay();
  Expected = 0;
  PlaceIndex = 1;
}

void CardArea::TakeDownPlay() {
  for (int i = 1; i <= CardCount; ++i) {
    Release(*Cards[i]);
    Cards[i]->SetVisible(false);
    Cards[i] = nullptr;
  }
  CardCount = 0;
  Hand.Clear();
}

TurnChoice CardArea::AutoPlay(const CardTally& tablePlay) {
  return ComputerPlayer(*this).AutoPlay(tablePlay);
}

Task<> CardArea::Perform(const TurnChoice& choice) {
  switch (choice.Kind) {
    case TurnChoice::Action::Play:
      co_await PlayCards(choice.Cards);
      break;
    case TurnChoice::Action::Pass:
      DoPass();
      break;
    case TurnChoice::Action::Nothing:
      break;
  }
}

void CardArea::BindClicks(Card& card) {
  card.OnClick = [this](Card& sender) { CardClick(sender); };
  card.SetHint(Hint, true);
}

void CardArea::CheckInvariants() const {
#ifndef NDEBUG
  CardTally tally;
  for (int i = 1; i <= CardCount; ++i) {
    assert(Cards[i] != nullptr);
    // A kept-card area shares its card with the hand that took it in, which owns the Tag.
    assert(sharesCards || Cards[i]->Tag == i);
    tally.AddCard(Cards[i]->Value());
  }
  assert(tally.SameCards(Hand));
#endif
}

}  // namespace landlord
