// SPDX-License-Identifier: GPL-3.0-or-later
// Deck: owns the 54 card objects and the face-down pile, draws a new deal order each
// round and keeps the tally of cards not yet played, which the computer players consult.
//
// Slots keep their card objects for the whole run, but not their identities: hands sort themselves by
// exchanging identities between card objects, so after a round a slot may hold another card than the
// one it was created with. The deck itself never changes an identity after creating its cards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "rules/Card.h"
#include "rules/CardTally.h"

namespace landlord {

inline constexpr int kDeckSize = 54;

class Deck {
 public:
  Deck();
  ~Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // Creates the pile and the 54 slot cards, once, on the given stage.
  void CreateCards(CardStage* stage = nullptr);
  // Gives every slot card back the identity it was created with, undoing the exchanges of the hands'
  // sorting: a shuffle from a given state of the random source then always deals the same cards.
  void RestoreMadeOrder();
  // Draws a new deal order, gathers every slot card face down and hidden at the deck position, turns
  // the card of slot 2 face up and refills Unplayed. Requires CreateCards.
  void Shuffle();
  // The next card of the deal order, or nullptr when all 54 are dealt.
  Card* NextCard();
  void CardPlayed(int value);
  // The highest value of which a card is unplayed and not in Hand; 0 if none.
  int HighestOutside(const CardTally& hand) const;
  // Both jokers, or all four cards of a value, are unplayed and not in Hand.
  bool OutsideHasBomb(const CardTally& hand) const;

  // Puts a card back on the deck: face down, at the deck position, hidden.
  void ReturnCard(Card& card);
  // Destroys the sprites (only when the program ends).
  void FreeCards();

  bool Created() const { return CardsCreated; }
  bool Visible() const { return PileVisible; }
  void SetVisible(bool visible);
  Card* PileCard() const { return Pile.get(); }
  Card* Cards(int slot) const { return Slots[slot - 1].get(); }  // slot 1..54
  int SlotOrder(int i) const { return Order[i]; }                // i 1..54
  int Remaining() const { return Left; }
  const CardTally& Unplayed() const { return UnplayedCards; }

  int OriginLeft = 10;
  int OriginTop = 10;

 private:
  std::unique_ptr<Card> Pile;
  std::array<std::unique_ptr<Card>, kDeckSize> Slots;
  std::array<std::uint8_t, kDeckSize + 1> Order{};
  int Left = kDeckSize;
  bool CardsCreated = false;
  bool PileVisible = false;
  CardTally UnplayedCards;
};

}  // namespace landlord
