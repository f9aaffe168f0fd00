// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PictureButton.h"

#include <QPainter>
#include <algorithm>

#include "graphics/Fonts.h"

namespace landlord {

namespace {
// The caption moves with the picture while the button is held down.
constexpr int kPressedShift = 1;
const QColor kCaptionColor(Qt::red);
const QColor kDisabledCaptionColor(Qt::darkGray);
}  // namespace

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFont(SongFont(kCaptionPixelSize));
  // The font must be set before this line, which measures with it. A caption 80 pixels wide gives
  // 80 + 12 = 92; one of 40 gives 52 and the button stays at 60.
  setFixedSize(std::max(kWidth, fontMetrics().horizontalAdvance(caption) + 2 * kCaptionMargin), kHeight);
  // A click leaves the keyboard focus with the widget that had it.
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::Place(QPoint place, Growth growth) {
  const int extra = width() - kWidth;
  // At width 92 the extra is 32: Leftward moves x back by 32, which keeps the right edge at place
  // + 60, and BothWays moves it by 16. An odd extra leaves the spare pixel on the right.
  const int shift = growth == Growth::Leftward ? extra : growth == Growth::BothWays ? extra / 2 : 0;
  move(place - QPoint(shift, 0));
}

void PictureButton::SetBitmapUp(const QPixmap& picture) {
  Up = picture;
  update();
}

void PictureButton::SetBitmapDown(const QPixmap& picture) {
  Down = picture;
  update();
}

// The picture's own width: as it is. Wider: its ends as they are, its middle stretched (no column
// of the middle differs from the next, so nothing blurs).
void PictureButton::DrawPicture(QPainter& painter, const QPixmap& picture) const {
  const double ratio = picture.devicePixelRatio();
  const QSizeF shown = picture.deviceIndependentSize();
  // A picture no wider than its two ends has no middle to stretch, so it is scaled whole.
  if (width() <= shown.width() || shown.width() <= 2 * kPictureEnd) {
    painter.drawPixmap(rect(), picture);
    return;
  }
  const double end = kPictureEnd;
  // Source rectangles count the picture's device pixels, targets logical ones: at ratio 2 an end
  // of 8 is read from 16.
  const double sourceEnd = end * ratio;
  const double sourceWidth = picture.width();
  const double sourceHeight = picture.height();
  painter.drawPixmap(QRectF(0, 0, end, height()), picture, QRectF(0, 0, sourceEnd, sourceHeight));
  painter.drawPixmap(QRectF(end, 0, width() - 2 * end, height()), picture,
                     QRectF(sourceEnd, 0, sourceWidth - 2 * sourceEnd, sourceHeight));
  painter.drawPixmap(QRectF(width() - end, 0, end, height()), picture,
                     QRectF(sourceWidth - sourceEnd, 0, sourceEnd, sourceHeight));
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown() && isEnabled();
  // Without a pressed picture the released one stays, and just the caption shifts.
  const QPixmap& picture = pressed && !Down.isNull() ? Down : Up;
  if (!picture.isNull()) DrawPicture(painter, picture);
  const int shift = pressed ? kPressedShift : 0;
  painter.setPen(isEnabled() ? kCaptionColor : kDisabledCaptionColor);
  painter.setFont(font());
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

}  // namespace landlord
