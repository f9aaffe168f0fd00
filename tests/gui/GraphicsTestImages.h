// SPDX-License-Identifier: GPL-3.0-or-later
// Small image helpers of the graphics tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace landlord::test {

// Makes plain pictures, of card size unless told otherwise, and compares or examines pictures for
// the graphics tests. Both checks work on pixels, so the format an image is stored in does not
// matter.
inline QImage Solid(const QColor& color, int width = 71, int height = 96) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

inline bool SameImage(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                                     b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Any pixel that is not fully transparent counts, whatever its colour. A null image has no rows
// and so no ink.
inline bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

}  // namespace landlord::test
