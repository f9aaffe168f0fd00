// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PictureButton.h"

#include <QPainter>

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
  setFixedSize(kWidth, kHeight);
  setFocusPolicy(Qt::NoFocus);
}

void PictureButton::SetBitmapUp(const QPixmap& picture) {
  Up = picture;
  update();
}

void PictureButton::SetBitmapDown(const QPixmap& picture) {
  Down = picture;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown() && isEnabled();
  const QPixmap& picture = pressed && !Down.isNull() ? Down : Up;
  if (!picture.isNull()) painter.drawPixmap(rect(), picture);
  const int shift = pressed ? kPressedShift : 0;
  painter.setPen(isEnabled() ? kCaptionColor : kDisabledCaptionColor);
  painter.setFont(font());
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

}  // namespace landlord
