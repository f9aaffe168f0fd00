// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/PathText.h"

#include <QTransform>
#include <algorithm>

namespace landlord {

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF ink = glyphs.boundingRect();
  // Blank text has no ink and would divide by zero below.
  if (ink.isEmpty()) return {};
  const double scaleY = box.height() / ink.height();
  // Ink of 10 by 9 in a box of 8 by 7.5 gets scaleY 0.83; that would be 8.3 wide, so scaleX drops
  // to 0.8.
  const double scaleX = std::min(scaleY, box.width() / ink.width());
  // The steps apply to the glyphs in reverse: ink to the origin, scaling, then placing in the box.
  QTransform fit;
  fit.translate(box.center().x() - ink.width() * scaleX / 2, box.top());
  fit.scale(scaleX, scaleY);
  fit.translate(-ink.left(), -ink.top());
  return fit.map(glyphs);
}

QPainterPath CentredText(const QString& text, const QFont& font, const QPointF& centre) {
  QPainterPath glyphs;
  glyphs.addText(0, 0, font, text);
  const QRectF ink = glyphs.boundingRect();
  return glyphs.translated(centre - ink.center());
}

}  // namespace landlord
