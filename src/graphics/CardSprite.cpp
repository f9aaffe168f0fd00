// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CardSprite.h"

#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include "graphics/PaintingRatio.h"
#include "graphics/PictureCache.h"
#include "graphics/PictureNames.h"

namespace landlord {

// Mirrors a card model on the scene and sends mouse input back to it. A sprite starts hidden, and
// Sync has to run after the model changes for position, stacking and visibility to follow.
// Painting reads the face and the back from the model at that moment, while the remembered picture
// name merely decides whether Sync asks for a repaint. Back pictures lie outside that name, so
// their setters request repaints themselves.
CardSprite::CardSprite(Card& card) : Model(card) {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setVisible(false);
}

void CardSprite::Sync() {
  setPos(Model.Left(), Model.Top());
  setVisible(Model.Visible());
  // ZOrder is a counter that only grows; a double holds it exactly far beyond any run.
  setZValue(static_cast<qreal>(Model.ZOrder()));
  setToolTip(Model.ShowHint() ? QString::fromStdString(Model.Hint()) : QString());
  // A face-down card goes by the back's name whatever its value, so changing the card behind the
  // back causes no repaint.
  const QString shown =
      Model.FaceDown() ? QString::fromLatin1(kBackPicture) : QString::fromStdString(Model.PictureName());
  if (shown != ShownPicture) {
    ShownPicture = shown;
    update();
  }
}

void CardSprite::SetBackBitmap(const QImage& bitmap) {
  BackImage = bitmap;
  // Sync can't notice a new back, because the name it compares stays the same.
  if (Model.FaceDown()) update();
}

void CardSprite::SetBackFilename(const QString& filename) {
  BackFile = filename;
  if (Model.FaceDown()) update();
}

void CardSprite::SetUpdateFlag(bool updateFlag) {
  Updating = updateFlag;
  update();
}

QImage CardSprite::BackPicture(qreal devicePixelRatio) const {
  if (!BackImage.isNull()) return BackImage;
  // The file is read at every paint, so a changed file shows at the next one.
  if (!BackFile.isEmpty() && QFileInfo(BackFile).isFile()) {
    QImage file(BackFile);
    // A file that exists but can't be decoded gives a null image, and the built-in back is used
    // instead.
    if (!file.isNull()) return file;
  }
  return PictureCache::Instance().Picture(kBackPicture, devicePixelRatio);
}

QImage CardSprite::CurrentPicture(qreal devicePixelRatio) const {
  if (Model.FaceDown()) return BackPicture(devicePixelRatio);
  return PictureCache::Instance().Picture(QString::fromStdString(Model.PictureName()), devicePixelRatio);
}

QRectF CardSprite::boundingRect() const {
  return QRectF(0, 0, kCardWidth, kCardHeight);
}

void CardSprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // With the flag off nothing is drawn at all, so the card vanishes at its next repaint instead of
  // keeping its old picture.
  if (!Updating || !Model.Visible()) return;
  const qreal ratio = PaintingRatio(*painter);
  painter->save();
  // Back images from outside are drawn unscaled, so a larger one is cut at the card's edge.
  painter->setClipRect(boundingRect());
  painter->drawImage(QPointF(0, 0), CurrentPicture(ratio));
  painter->restore();
}

void CardSprite::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    Model.RightButtonPress();
    return;
  }
  // Taking the left press makes the release come here, where the click is decided.
  if (event->button() == Qt::LeftButton) {
    event->accept();
    return;
  }
  event->ignore();
}

void CardSprite::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // Releasing outside the card cancels the click. The position is in the card's own coordinates,
  // as the bounding rectangle is.
  if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos())) Model.Click();
}

}  // namespace landlord
