// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CardSprite.h"

#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include "graphics/PictureCache.h"
#include "graphics/PictureNames.h"

namespace landlord {

TCardSprite::TCardSprite(TCard& card) : Model(card) {
  setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  setVisible(false);
}

void TCardSprite::Sync() {
  setPos(Model.Left(), Model.Top());
  setVisible(Model.Visible());
  // ZOrder is a counter that only grows; a double holds it exactly far beyond any run.
  setZValue(static_cast<qreal>(Model.ZOrder()));
  setToolTip(Model.ShowHint() ? QString::fromStdString(Model.Hint()) : QString());
  const QString shown =
      Model.ShowDeck() ? QString::fromLatin1(kBackPicture) : QString::fromStdString(Model.PictureName());
  if (shown != ShownPicture) {
    ShownPicture = shown;
    update();
  }
}

void TCardSprite::SetBackBitmap(const QImage& bitmap) {
  BackImage = bitmap;
  if (Model.ShowDeck()) update();
}

void TCardSprite::SetBackFilename(const QString& filename) {
  BackFile = filename;
  if (Model.ShowDeck()) update();
}

void TCardSprite::SetUpdateFlag(bool updateFlag) {
  Updating = updateFlag;
  update();
}

QImage TCardSprite::BackPicture(qreal devicePixelRatio) const {
  if (!BackImage.isNull()) return BackImage;
  // The file is read at every paint, so a changed file shows at the next one.
  if (!BackFile.isEmpty() && QFileInfo(BackFile).isFile()) {
    QImage file(BackFile);
    if (!file.isNull()) return file;
  }
  return TPictureCache::Instance().Picture(kBackPicture, devicePixelRatio);
}

QImage TCardSprite::CurrentPicture(qreal devicePixelRatio) const {
  if (Model.ShowDeck()) return BackPicture(devicePixelRatio);
  return TPictureCache::Instance().Picture(QString::fromStdString(Model.PictureName()), devicePixelRatio);
}

QRectF TCardSprite::boundingRect() const {
  return QRectF(0, 0, kCardWidth, kCardHeight);
}

void TCardSprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!Updating || !Model.Visible()) return;
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  painter->save();
  painter->setClipRect(boundingRect());
  painter->drawImage(QPointF(0, 0), CurrentPicture(ratio));
  painter->restore();
}

void TCardSprite::mousePressEvent(QGraphicsSceneMouseEvent* event) {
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

void TCardSprite::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::LeftButton && boundingRect().contains(event->pos())) Model.Click();
}

}  // namespace landlord
