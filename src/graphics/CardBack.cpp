// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CardBack.h"

#include <QPainterPath>
#include <QPolygonF>

#include "graphics/CardFace.h"
#include "rules/Card.h"

namespace landlord {
namespace {

// Paints a card back in layers: the blank card, a blue field inset by the border, diagonal lines
// across it and a medallion on top. The lines overshoot the field on purpose and rely on a rounded
// clip that is active just for the field and the lattice.
constexpr double kBorder = 4;
constexpr double kInnerRadius = 3;
constexpr double kLatticePitch = 6;
const QColor kBackBlue{28, 63, 148};
const QColor kLatticeBlue{96, 136, 214};
const QColor kMedallionGold{232, 185, 35};

void PaintLattice(QPainter& painter, const QRectF& field) {
  painter.setPen(QPen(kLatticeBlue, 0.8));
  const double reach = field.height();
  // Each line runs at 45 degrees, so it moves sideways by the field's height. Starting that far to
  // the left is needed to fill the lower and upper left corners, which lines starting at the left
  // edge would miss.
  for (double x = field.left() - reach; x < field.right() + reach; x += kLatticePitch) {
    painter.drawLine(QPointF(x, field.top()), QPointF(x + reach, field.bottom()));
    painter.drawLine(QPointF(x, field.bottom()), QPointF(x + reach, field.top()));
  }
}

void PaintMedallion(QPainter& painter, const QPointF& centre) {
  painter.setPen(QPen(kMedallionGold, 1.4));
  painter.setBrush(kBackBlue);
  painter.drawEllipse(centre, 15, 20);
  painter.setPen(QPen(kMedallionGold, 0.8));
  painter.drawEllipse(centre, 11.5, 16.5);
  // A four-pointed gold star inside.
  QPolygonF star;
  for (int i = 0; i < 8; ++i) {
    // Even steps are the tips and odd steps the notches between them: step 0 lies 11 above the
    // centre, step 1 at 1.68 right and 1.68 up, step 2 at 8 to the right.
    const double rx = i % 2 == 0 ? 8 : 2.4;
    const double ry = i % 2 == 0 ? 11 : 2.4;
    const QPointF directions[] = {{0, -1}, {0.7, -0.7}, {1, 0},  {0.7, 0.7},
                                  {0, 1},  {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}};
    star << centre + QPointF(directions[i].x() * rx, directions[i].y() * ry);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMedallionGold);
  painter.drawPolygon(star);
}

}  // namespace

void PaintCardBack(QPainter& painter) {
  PaintCardBlank(painter);
  const QRectF field(kBorder, kBorder, kCardWidth - 2 * kBorder, kCardHeight - 2 * kBorder);
  QPainterPath inner;
  inner.addRoundedRect(field, kInnerRadius, kInnerRadius);
  painter.save();
  painter.setClipPath(inner);
  painter.fillRect(field, kBackBlue);
  PaintLattice(painter, field);
  // Drops the clip again before the medallion is drawn. The medallion's own pen and brush are not
  // restored, so a caller must set its own before drawing on.
  painter.restore();
  PaintMedallion(painter, field.center());
}

}  // namespace landlord
