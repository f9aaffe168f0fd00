// SPDX-License-Identifier: GPL-3.0-or-later
// PictureCache: the rendered pictures, kept by name and device pixel ratio.
//
// A picture is drawn the first time it is asked for at a ratio and then kept, so starting the
// program draws nothing and a hand of cards repaints from memory. Images (not pixmaps) are kept so
// the cache may outlive the application object.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <utility>

namespace landlord {

class PictureCache {
 public:
  static PictureCache& Instance();

  // The named picture drawn for the ratio; a null image for an unknown name.
  const QImage& Picture(const QString& name, qreal devicePixelRatio);
  QPixmap Pixmap(const QString& name, qreal devicePixelRatio);
  int CachedCount() const { return static_cast<int>(Pictures.size()); }
  void Clear() { Pictures.clear(); }

 private:
  // Ratios are kept in hundredths, so 1.25 and 1.2500001 share one picture.
  using Key = std::pair<QString, int>;
  QHash<Key, QImage> Pictures;
};

}  // namespace landlord
