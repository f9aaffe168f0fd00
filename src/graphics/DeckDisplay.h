// SPDX-License-Identifier: GPL-3.0-or-later
// DeckDisplay: the visible side of the deck, the back picture of its cards.
//
// The deck's model already places its cards and shows or hides the pile; what it cannot know is the
// picture on the backs. Every sprite gets the deck's back when it is made, whoever creates the cards;
// a back set later reaches the 54 slot cards, while the pile keeps the back it was made with. A stage
// serves one deck: the display hooks itself to the stage for the sprites it makes.
#pragma once

#include <QImage>
#include <QString>

#include "graphics/QtCardStage.h"
#include "rules/Deck.h"

namespace landlord {

class DeckDisplay {
 public:
  DeckDisplay(Deck& deck, QtCardStage& stage);
  ~DeckDisplay();
  DeckDisplay(const DeckDisplay&) = delete;
  DeckDisplay& operator=(const DeckDisplay&) = delete;

  // Creates the deck's cards on the stage (once).
  void CreateCards();
  // Drops the sprites, then destroys the deck's cards.
  void FreeCards();

  const QImage& BackBitmap() const { return BackImage; }
  void SetBackBitmap(const QImage& bitmap);
  const QString& BackFilename() const { return BackFile; }
  void SetBackFilename(const QString& filename);

 private:
  void GiveBack(CardSprite& sprite) const;

  Deck& Model;
  QtCardStage& Stage;
  QImage BackImage;
  QString BackFile;
};

}  // namespace landlord
