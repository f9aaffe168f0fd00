// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/SuitShapes.h"

#include <QTransform>

#include "rules/CardValue.h"

namespace landlord {
namespace {

// Builds the four suit outlines in a unit square with y pointing down, and maps them onto a
// requested box. UnitSuit builds the shapes once, on first use, and SuitPath returns a transformed
// copy. The heart runs from its bottom tip up the left side to the notch at (0.5, 0.20), then down
// the right side with each x mirrored to 1 - x.
QPainterPath UnitHeart() {
  QPainterPath path;
  path.moveTo(0.5, 1.0);
  path.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.30);
  path.cubicTo(0.0, 0.10, 0.13, 0.0, 0.27, 0.0);
  path.cubicTo(0.40, 0.0, 0.48, 0.09, 0.5, 0.20);
  path.cubicTo(0.52, 0.09, 0.60, 0.0, 0.73, 0.0);
  path.cubicTo(0.87, 0.0, 1.0, 0.10, 1.0, 0.30);
  path.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 1.0);
  path.closeSubpath();
  return path;
}

// Runs clockwise from the top tip: right lobe, right side of the stem, base, then the mirrored
// left half.
QPainterPath UnitSpade() {
  QPainterPath path;
  path.moveTo(0.5, 0.0);
  path.cubicTo(0.62, 0.18, 1.0, 0.36, 1.0, 0.60);
  path.cubicTo(1.0, 0.78, 0.87, 0.86, 0.75, 0.86);
  path.cubicTo(0.64, 0.86, 0.56, 0.80, 0.53, 0.72);
  path.cubicTo(0.55, 0.86, 0.61, 0.95, 0.72, 1.0);
  path.lineTo(0.28, 1.0);
  path.cubicTo(0.39, 0.95, 0.45, 0.86, 0.47, 0.72);
  path.cubicTo(0.44, 0.80, 0.36, 0.86, 0.25, 0.86);
  path.cubicTo(0.13, 0.86, 0.0, 0.78, 0.0, 0.60);
  path.cubicTo(0.0, 0.36, 0.38, 0.18, 0.5, 0.0);
  path.closeSubpath();
  return path;
}

QPainterPath UnitClub() {
  QPainterPath path;
  // The discs overlap, and the default odd-even rule would leave holes where two of them cover the
  // same spot.
  path.setFillRule(Qt::WindingFill);
  constexpr double kLeaf = 0.235;
  path.addEllipse(QPointF(0.5, 0.25), kLeaf, kLeaf);
  path.addEllipse(QPointF(0.25, 0.60), kLeaf, kLeaf);
  path.addEllipse(QPointF(0.75, 0.60), kLeaf, kLeaf);
  path.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
  QPainterPath stem;
  stem.moveTo(0.46, 0.55);
  stem.cubicTo(0.45, 0.80, 0.40, 0.93, 0.27, 1.0);
  stem.lineTo(0.73, 1.0);
  stem.cubicTo(0.60, 0.93, 0.55, 0.80, 0.54, 0.55);
  stem.closeSubpath();
  path.addPath(stem);
  return path;
}

QPainterPath UnitDiamond() {
  QPainterPath path;
  path.moveTo(0.5, 0.0);
  // The control points lie inside the straight edges, so the sides curve inwards. The width spans
  // only 0.08 to 0.92.
  path.quadTo(0.66, 0.30, 0.92, 0.5);
  path.quadTo(0.66, 0.70, 0.5, 1.0);
  path.quadTo(0.34, 0.70, 0.08, 0.5);
  path.quadTo(0.34, 0.30, 0.5, 0.0);
  path.closeSubpath();
  return path;
}

const QPainterPath& UnitSuit(int suit) {
  // The order must follow the suit numbers, since the suit less 1 is the index. An out-of-range
  // suit gets the spade, which matches the black SuitColor gives it.
  static const QPainterPath shapes[] = {UnitSpade(), UnitHeart(), UnitClub(), UnitDiamond()};
  return shapes[(suit >= kSpades && suit <= kDiamonds ? suit : kSpades) - 1];
}

}  // namespace

bool IsRedSuit(int suit) {
  return suit == kHearts || suit == kDiamonds;
}

QColor SuitColor(int suit) {
  return IsRedSuit(suit) ? kRedInk : kBlackInk;
}

QPainterPath SuitPath(int suit, const QRectF& box) {
  // The calls apply to a point in reverse: it is scaled first, then moved. For the box (-10, -11,
  // 20, 20) the heart's tip (0.5, 1) lands on (0, 9).
  QTransform toBox;
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width(), box.height());
  return toBox.map(UnitSuit(suit));
}

}  // namespace landlord
