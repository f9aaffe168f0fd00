// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/DeckDisplay.h"

namespace landlord {

// The hook captures this object, so it has to be set before the cards are created and cleared
// before the display goes away.
DeckDisplay::DeckDisplay(Deck& deck, QtCardStage& stage) : Model(deck), Stage(stage) {
  Stage.OnSpriteCreated = [this](CardSprite& sprite) { GiveBack(sprite); };
}

DeckDisplay::~DeckDisplay() {
  Stage.OnSpriteCreated = nullptr;
}

void DeckDisplay::CreateCards() {
  Model.CreateCards(&Stage);
}

// The sprites are dropped while the cards they are looked up by still exist. The pile card is not
// among the slots, so it is handled by itself.
void DeckDisplay::FreeCards() {
  if (!Model.Created()) return;
  if (Card* pile = Model.PileCard()) Stage.ForgetCard(*pile);
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (Card* card = Model.Cards(slot)) Stage.ForgetCard(*card);
  }
  Model.FreeCards();
}

// A back bitmap wins over a file; without either the card draws "BACK".
void DeckDisplay::GiveBack(CardSprite& sprite) const {
  if (!BackImage.isNull()) {
    sprite.SetBackBitmap(BackImage);
  } else {
    sprite.SetBackFilename(BackFile);
  }
}

// Without cards the bitmap is just kept, and GiveBack hands it to the sprites made later.
void DeckDisplay::SetBackBitmap(const QImage& bitmap) {
  BackImage = bitmap;
  if (!Model.Created()) return;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (Card* card = Model.Cards(slot)) Stage.Sprite(*card).SetBackBitmap(BackImage);
  }
}

// While a bitmap is set, new sprites still take that bitmap instead of this file.
void DeckDisplay::SetBackFilename(const QString& filename) {
  BackFile = filename;
  if (!Model.Created()) return;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (Card* card = Model.Cards(slot)) Stage.Sprite(*card).SetBackFilename(BackFile);
  }
}

}  // namespace landlord
