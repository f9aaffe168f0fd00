// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPictures.h"

#include <QGuiApplication>

#include "graphics/PictureCache.h"
#include "graphics/PictureNames.h"

namespace landlord {

// Fetches named pictures from the shared cache at the device pixel ratio times the zoom: ratio 2
// at zoom 1.5 asks for 3.
QPixmap WindowPicture(const char* name, qreal zoom) {
  return PictureCache::Instance().Pixmap(QString::fromLatin1(name), qApp->devicePixelRatio() * zoom);
}

QPixmap ButtonUpPicture() {
  return WindowPicture(kButtonUpPicture);
}

QPixmap ButtonDownPicture() {
  return WindowPicture(kButtonDownPicture);
}

}  // namespace landlord
