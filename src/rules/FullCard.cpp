// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/FullCard.h"

#include "rules/Random.h"

namespace landlord {

// Owns one deck of card objects, deals them in random order and tallies the cards still unplayed.
// CreateCards must run before Shuffle, which dereferences the slots; Shuffle fixes the order
// NextCard deals in and refills the tally. CardPlayed shrinks that tally, and the two outside
// queries compare it with a hand.
TFullCard::TFullCard() = default;
TFullCard::~TFullCard() = default;

void TFullCard::CreateCards(TCardStage* stage) {
  if (CardsCreated) return;
  CardsCreated = true;
  Pile = std::make_unique<TCard>(stage);
  Pile->MoveTo(TLeft, TTop);
  Pile->SetVisible(PileVisible);
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    auto card = std::make_unique<TCard>(stage);
    if (slot < kDeckSize) {
      // Four consecutive slots share a value: slot 6 gives value 2, suit 2.
      card->SetCard((slot - 1) / 4 + 1, (slot - 1) % 4 + 1);
    } else {
      card->SetCard(kBigJoker, kSpades);
    }
    card->MoveTo(TLeft, TTop);
    card->BringToFront();
    Slots[slot - 1] = std::move(card);
  }
}

void TFullCard::Shuffle() {
  Left = kDeckSize;
  Order.fill(0);
  std::array<bool, kDeckSize + 1> taken{};
  for (int i = 1; i <= kDeckSize; ++i) {
    int slot;
    // Redraws until the slot is unused, so Order holds each slot exactly once.
    do {
      slot = static_cast<int>(RandomSource().Draw(kDeckSize)) + 1;
    } while (taken[slot]);
    taken[slot] = true;
    TCard& card = *Slots[slot - 1];
    card.MoveTo(TLeft, TTop);
    card.SetShowDeck(true);
    card.SetVisible(false);
    Order[i] = static_cast<std::uint8_t>(slot);
  }
  Slots[1]->SetShowDeck(false);
  UnplayedCards.Clear();
  for (int value = kLowestValue; value <= kTwoValue; ++value)
    UnplayedCards.Add(value, 4);
  UnplayedCards.Add(kSmallJoker, 1);
  UnplayedCards.Add(kBigJoker, 1);
}

TCard* TFullCard::NextCard() {
  if (Left < 1) return nullptr;
  // Deals from the end of Order down to index 1; Slots keeps ownership of the card.
  TCard* card = Slots[Order[Left] - 1].get();
  --Left;
  return card;
}

void TFullCard::CardPlayed(int value) {
  UnplayedCards.RemoveCard(value);
}

int TFullCard::HighestOutside(const TCardArray& hand) const {
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    // The tally still counts the hand's own cards: three unplayed with three in hand leaves none
    // outside.
    if (UnplayedCards.CountOf(value) > hand.CountOf(value)) return value;
  }
  return 0;
}

bool TFullCard::OutsideHasBomb(const TCardArray& hand) const {
  const int jokersOutside = (UnplayedCards.CountOf(kSmallJoker) - hand.CountOf(kSmallJoker)) +
                            (UnplayedCards.CountOf(kBigJoker) - hand.CountOf(kBigJoker));
  if (jokersOutside >= 2) return true;
  for (int value = kTwoValue; value >= kLowestValue; --value) {
    // One copy played or held in the hand already rules this value out.
    if (UnplayedCards.CountOf(value) - hand.CountOf(value) == 4) return true;
  }
  return false;
}

void TFullCard::ReturnCard(TCard& card) {
  card.SetShowDeck(true);
  card.MoveTo(TLeft, TTop);
  card.SetVisible(false);
}

void TFullCard::FreeCards() {
  if (!CardsCreated) return;
  Pile.reset();
  for (auto& card : Slots)
    card.reset();
}

void TFullCard::SetVisible(bool visible) {
  // Remembered even before the pile exists, since CreateCards applies it.
  PileVisible = visible;
  if (CardsCreated && Pile) Pile->SetVisible(visible);
}

}  // namespace landlord
