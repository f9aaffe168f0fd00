// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PictureCache.h"

#include <QtMath>

#include "graphics/PictureCatalog.h"

namespace landlord {

PictureCache& PictureCache::Instance() {
  static PictureCache cache;
  return cache;
}

// The picture is drawn at the rounded ratio, so 1.254 gives the one for 1.25 whoever asks first.
// Copy the result to keep it: a later insertion or Clear can invalidate the reference.
const QImage& PictureCache::Picture(const QString& name, qreal devicePixelRatio) {
  const Key key{name, qRound(devicePixelRatio * 100)};
  auto found = Pictures.find(key);
  if (found == Pictures.end()) found = Pictures.insert(key, RenderPicture(name, key.second / 100.0));
  return found.value();
}

QPixmap PictureCache::Pixmap(const QString& name, qreal devicePixelRatio) {
  return QPixmap::fromImage(Picture(name, devicePixelRatio));
}

}  // namespace landlord
