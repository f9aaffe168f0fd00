// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/DeckDisplay.h"

namespace landlord {

TDeckDisplay::TDeckDisplay(TFullCard& deck, TQtCardStage& stage) : Deck(deck), Stage(stage) {
  Stage.OnSpriteCreated = [this](TCardSprite& sprite) { GiveBack(sprite); };
}

TDeckDisplay::~TDeckDisplay() {
  Stage.OnSpriteCreated = nullptr;
}

void TDeckDisplay::CreateCards() {
  Deck.CreateCards(&Stage);
}

void TDeckDisplay::FreeCards() {
  if (!Deck.Created()) return;
  if (TCard* pile = Deck.PileCard()) Stage.ForgetCard(*pile);
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (TCard* card = Deck.Cards(slot)) Stage.ForgetCard(*card);
  }
  Deck.FreeCards();
}

// A back bitmap wins over a file; without either the card draws "BACK".
void TDeckDisplay::GiveBack(TCardSprite& sprite) const {
  if (!BackImage.isNull()) {
    sprite.SetBackBitmap(BackImage);
  } else {
    sprite.SetBackFilename(BackFile);
  }
}

void TDeckDisplay::SetBackBitmap(const QImage& bitmap) {
  BackImage = bitmap;
  if (!Deck.Created()) return;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (TCard* card = Deck.Cards(slot)) Stage.Sprite(*card).SetBackBitmap(BackImage);
  }
}

void TDeckDisplay::SetBackFilename(const QString& filename) {
  BackFile = filename;
  if (!Deck.Created()) return;
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (TCard* card = Deck.Cards(slot)) Stage.Sprite(*card).SetBackFilename(BackFile);
  }
}

}  // namespace landlord
