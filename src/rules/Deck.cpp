// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Deck.h"

#include "rules/Random.h"

namespace landlord {

namespace {

// The identity slot 1..54 is created with: the values in ascending order, four suits each, then the
// big joker in the last slot.
void GiveMadeIdentity(Card& card, int slot) {
  if (slot < kDeckSize) {
    // Slots 1 to 4 get value 1 in suits 1 to 4; slot 53 gets 52 / 4 + 1 = 14 in suit 1, the small
    // joker.
    card.SetCard((slot - 1) / 4 + 1, (slot - 1) % 4 + 1);
  } else {
    card.SetCard(kBigJoker, kSpades);
  }
}

}  // namespace

Deck::Deck() = default;
Deck::~Deck() = default;

void Deck::CreateCards(CardStage* stage) {
  if (CardsCreated) return;
  CardsCreated = true;
  Pile = std::make_unique<Card>(stage);
  Pile->MoveTo(OriginLeft, OriginTop);
  // SetVisible may have been called before the pile existed; the choice it stored takes effect
  // here.
  Pile->SetVisible(PileVisible);
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    auto card = std::make_unique<Card>(stage);
    GiveMadeIdentity(*card, slot);
    card->MoveTo(OriginLeft, OriginTop);
    card->BringToFront();
    Slots[slot - 1] = std::move(card);
  }
}

void Deck::RestoreMadeOrder() {
  if (!CardsCreated) return;
  for (int slot = 1; slot <= kDeckSize; ++slot)
    GiveMadeIdentity(*Slots[slot - 1], slot);
}

void Deck::Shuffle() {
  Left = kDeckSize;
  Order.fill(0);
  std::array<bool, kDeckSize + 1> taken{};
  for (int i = 1; i <= kDeckSize; ++i) {
    int slot;
    // A slot already taken is drawn again, so Order names each slot once. The number of draws
    // therefore varies from shuffle to shuffle, and with it how far the random source advances.
    do {
      slot = static_cast<int>(RandomSource().Draw(kDeckSize)) + 1;
    } while (taken[slot]);
    taken[slot] = true;
    Card& card = *Slots[slot - 1];
    card.MoveTo(OriginLeft, OriginTop);
    card.SetFaceDown(true);
    card.SetVisible(false);
    Order[i] = static_cast<std::uint8_t>(slot);
  }
  Slots[1]->SetFaceDown(false);
  UnplayedCards.Clear();
  // Thirteen values of four cards and the two jokers make 54, matching the slots.
  for (int value = kLowestValue; value <= kTwoValue; ++value)
    UnplayedCards.Add(value, 4);
  UnplayedCards.Add(kSmallJoker, 1);
  UnplayedCards.Add(kBigJoker, 1);
}

Card* Deck::NextCard() {
  if (Left < 1) return nullptr;
  // The order is dealt from its end: Left is both the number of cards remaining and the index of
  // the next one, so Order[54] goes first and Order[1] last.
  Card* card = Slots[Order[Left] - 1].get();
  --Left;
  return card;
}

void Deck::CardPlayed(int value) {
  UnplayedCards.RemoveCard(value);
}

int Deck::HighestOutside(const CardTally& hand) const {
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    // The unplayed tally still includes the cards in players' hands, so the hand's own must be
    // discounted: with three aces unplayed and all three in the hand, the search goes on to lower
    // values.
    if (UnplayedCards.CountOf(value) > hand.CountOf(value)) return value;
  }
  return 0;
}

bool Deck::OutsideHasBomb(const CardTally& hand) const {
  const int jokersOutside = (UnplayedCards.CountOf(kSmallJoker) - hand.CountOf(kSmallJoker)) +
                            (UnplayedCards.CountOf(kBigJoker) - hand.CountOf(kBigJoker));
  if (jokersOutside >= 2) return true;
  for (int value = kTwoValue; value >= kLowestValue; --value) {
    // The difference reaches 4 only while none of the value has been played and the hand holds
    // none; a single card in the hand rules that bomb out.
    if (UnplayedCards.CountOf(value) - hand.CountOf(value) == 4) return true;
  }
  return false;
}

void Deck::ReturnCard(Card& card) {
  card.SetFaceDown(true);
  card.MoveTo(OriginLeft, OriginTop);
  card.SetVisible(false);
}

void Deck::FreeCards() {
  if (!CardsCreated) return;
  Pile.reset();
  for (auto& card : Slots)
    card.reset();
}

void Deck::SetVisible(bool visible) {
  // The choice is stored even without a pile, for CreateCards to apply.
  PileVisible = visible;
  if (CardsCreated && Pile) Pile->SetVisible(visible);
}

}  // namespace landlord
