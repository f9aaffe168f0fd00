// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LazyPicture.h"

#include "window/WindowPictures.h"

namespace landlord {

// Only the pointer is kept, so the name must outlive the label, as a string literal does.
LazyPicture::LazyPicture(const char* pictureName, QWidget* parent)
    : QLabel(parent), PictureName(pictureName) {}

void LazyPicture::Draw() {
  if (!Drawn()) DrawFor(1);
}

void LazyPicture::DrawFor(qreal zoom) {
  setPixmap(WindowPicture(PictureName, zoom));
}

void LazyPicture::showEvent(QShowEvent* event) {
  // Later showings find the picture set and draw nothing.
  Draw();
  QLabel::showEvent(event);
}

}  // namespace landlord
