// SPDX-License-Identifier: GPL-3.0-or-later
// CardSprite: one card on the table scene.
//
// The card's model (Card) decides where the card stands, whether it shows, which face is up and how
// it overlaps its neighbours; the sprite copies that in Sync and paints it. The back is the sprite's
// own business: its own copy of a back picture, else a picture file, else the program's "BACK". Mouse
// input goes back to the model: a left click raises its OnClick, a right-button press its
// OnRightButtonPress and nothing else. The picture is drawn for the ratio the painter paints at, so
// a card in a zoomed view shows as many picture pixels as screen pixels.
#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QString>

#include "rules/Card.h"

namespace landlord {

class CardSprite final : public QGraphicsObject {
  Q_OBJECT

 public:
  explicit CardSprite(Card& card);

  Card& CardModel() const { return Model; }
  // Takes position, visibility, z-order, face and hint from the model.
  void Sync();

  const QImage& BackBitmap() const { return BackImage; }
  void SetBackBitmap(const QImage& bitmap);  // a null image clears the copy
  const QString& BackFilename() const { return BackFile; }
  void SetBackFilename(const QString& filename);
  bool UpdateFlag() const { return Updating; }
  void SetUpdateFlag(bool updateFlag);

  // The picture the card shows now, at the given ratio: its face, or its back by the first source
  // that applies (the own copy, an existing file, "BACK").
  QImage CurrentPicture(qreal devicePixelRatio) const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QImage BackPicture(qreal devicePixelRatio) const;

  Card& Model;
  QImage BackImage;
  QString BackFile;
  bool Updating = true;
  // What the card showed at the last Sync: a change of face asks for a repaint.
  QString ShownPicture;
};

}  // namespace landlord
