// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CourtPicture.h"

#include <QPainterPath>
#include <QPolygonF>

#include "graphics/SuitShapes.h"

namespace landlord {
namespace {

// The panel, and the size of one half of it in which a figure is drawn.
const QRectF kPanel{15.5, 17.5, 40, 61};
// One half is as wide as the panel (40) and half as high (61 / 2 = 30.5). PaintCourt places the
// turned half by these two numbers, so they must change together with kPanel.
constexpr double kHalfWidth = 40;
constexpr double kHalfHeight = 30.5;

constexpr int kJack = 9;
constexpr int kQueen = 10;

const QColor kPanelPaper{251, 243, 220};
const QColor kGold{232, 185, 35};
const QColor kSkin{247, 214, 176};
const QColor kOutline{60, 40, 30};
const QColor kKingRobe{179, 32, 42};
const QColor kQueenRobe{44, 79, 163};
const QColor kJackRobe{47, 125, 58};
const QColor kHair{92, 52, 24};
const QColor kBeard{214, 214, 206};
const QColor kSteel{150, 156, 168};
const QColor kWood{130, 84, 40};

QColor RobeColor(int value) {
  return value == kJack ? kJackRobe : value == kQueen ? kQueenRobe : kKingRobe;
}

// The hem lies on y 30.5, the panel's middle line, and runs from x 7 to 33, evenly about x 20.
// Turning sends x to 40 - x, so the robes of the two halves meet edge to edge.
void PaintRobe(QPainter& painter, int value, int suit) {
  QPainterPath robe;
  robe.moveTo(7, kHalfHeight);
  robe.cubicTo(8, 24, 10, 21, 20, 20.5);
  robe.cubicTo(30, 21, 32, 24, 33, kHalfHeight);
  robe.closeSubpath();
  painter.setPen(QPen(kOutline, 0.6));
  painter.setBrush(RobeColor(value));
  painter.drawPath(robe);
  // Trim down the front in the suit's colour, and a gold collar.
  painter.fillRect(QRectF(18.5, 22, 3, kHalfHeight - 22), SuitColor(suit));
  // fillRect leaves the pen alone, so the collar still gets the outline pen. It spans y 18.8 to
  // 23.2 and hides the trim's upper end at 22.
  painter.setBrush(kGold);
  painter.drawEllipse(QPointF(20, 21), 6.5, 2.2);
}

void PaintHead(QPainter& painter) {
  painter.setPen(QPen(kOutline, 0.6));
  painter.setBrush(kSkin);
  painter.drawEllipse(QPointF(20, 14.5), 4.6, 5.3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOutline);
  painter.drawEllipse(QPointF(18.3, 13.8), 0.6, 0.6);
  painter.drawEllipse(QPointF(21.7, 13.8), 0.6, 0.6);
  painter.setPen(QPen(kKingRobe, 0.6));
  painter.drawLine(QPointF(19, 17.2), QPointF(21, 17.2));
}

void PaintKing(QPainter& painter) {
  QPainterPath beard;
  beard.moveTo(15.6, 15.5);
  beard.cubicTo(16, 20, 18, 22.5, 20, 22.5);
  beard.cubicTo(22, 22.5, 24, 20, 24.4, 15.5);
  beard.cubicTo(23, 18, 17, 18, 15.6, 15.5);
  painter.setPen(QPen(kOutline, 0.5));
  painter.setBrush(kBeard);
  painter.drawPath(beard);
  // The base at y 10.2 covers the top of the head, which reaches up to 9.2.
  const QPolygonF crown{{14.8, 10.2}, {14.3, 4.5}, {17, 7.2},   {20, 2.5},
                        {23, 7.2},    {25.7, 4.5}, {25.2, 10.2}};
  painter.setBrush(kGold);
  painter.drawPolygon(crown);
  painter.setBrush(kKingRobe);
  painter.drawEllipse(QPointF(20, 8.3), 1.1, 1.1);
  // The sword, point up, at the left.
  painter.setPen(QPen(kSteel, 1.6, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(7, 3), QPointF(7, 26));
  painter.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(4, 22), QPointF(10, 22));
}

void PaintQueen(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHair);
  QPainterPath hair;
  // Each lock is an open outline: filling joins its last point to its first, and without a pen the
  // joining edge is not drawn. The right lock mirrors the left about x 20 (15 becomes 25, 12.5
  // becomes 27.5).
  hair.moveTo(15, 12);
  hair.cubicTo(13.5, 16, 13.5, 20, 12.5, 22.5);
  hair.lineTo(16.5, 21.5);
  hair.lineTo(16, 12);
  hair.moveTo(25, 12);
  hair.cubicTo(26.5, 16, 26.5, 20, 27.5, 22.5);
  hair.lineTo(23.5, 21.5);
  hair.lineTo(24, 12);
  painter.drawPath(hair);
  painter.setPen(QPen(kOutline, 0.5));
  painter.setBrush(kGold);
  painter.drawRect(QRectF(15.3, 8.4, 9.4, 2.2));
  for (const double x : {16.2, 20.0, 23.8})
    painter.drawEllipse(QPointF(x, x == 20.0 ? 6.2 : 7.0), 1.4, 1.4);
  // A flower on a long stem, at the left.
  painter.setPen(QPen(kJackRobe, 1.0));
  painter.drawLine(QPointF(7.5, 27), QPointF(7.5, 9));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRedInk);
  for (const QPointF petal : {QPointF(7.5, 5.3), QPointF(5.6, 7.2), QPointF(9.4, 7.2), QPointF(7.5, 9.1)})
    painter.drawEllipse(petal, 1.7, 1.7);
  painter.setBrush(kGold);
  painter.drawEllipse(QPointF(7.5, 7.2), 1.2, 1.2);
}

void PaintJack(QPainter& painter) {
  QPainterPath cap;
  cap.moveTo(14.2, 11);
  cap.cubicTo(14.5, 6, 18, 4.5, 21, 4.8);
  cap.cubicTo(24.5, 5, 26.5, 7.5, 26.3, 10.2);
  // The closing edge slopes from y 10.2 to 11; the gold band, y 9.6 to 11.2, is drawn afterwards
  // to hide it.
  cap.closeSubpath();
  painter.setPen(QPen(kOutline, 0.5));
  painter.setBrush(kKingRobe);
  painter.drawPath(cap);
  painter.setBrush(kGold);
  painter.drawRect(QRectF(14, 9.6, 12.4, 1.6));
  // The plume.
  QPainterPath plume;
  plume.moveTo(23, 6);
  plume.cubicTo(26, 1, 31, 0.5, 33, 2.5);
  plume.cubicTo(30, 2.8, 27, 4.5, 24.5, 7.5);
  plume.closeSubpath();
  painter.setBrush(Qt::white);
  painter.drawPath(plume);
  // The staff, with a spear head, at the left.
  painter.setPen(QPen(kWood, 1.4, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(7, 6), QPointF(7, 29));
  painter.setPen(QPen(kOutline, 0.4));
  painter.setBrush(kSteel);
  painter.drawPolygon(QPolygonF{{7, 1.5}, {9, 5}, {7, 7.5}, {5, 5}});
}

// Paints one upright figure in a space of 40 by 30.5, back to front: the robe lies under the head,
// and the king's beard and crown or the jack's cap go over it. Any value other than 9 or 10
// becomes a king. The suit mark comes last, so it also covers the tip of the jack's plume.
void PaintHalf(QPainter& painter, int value, int suit) {
  PaintRobe(painter, value, suit);
  if (value == kQueen) PaintQueen(painter);  // the hair lies behind the face
  PaintHead(painter);
  if (value == kJack) PaintJack(painter);
  if (value != kJack && value != kQueen) PaintKing(painter);
  painter.fillPath(SuitPath(suit, QRectF(31, 2, 7, 7)), SuitColor(suit));
}

}  // namespace

void PaintCourt(QPainter& painter, int value, int suit) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPanelPaper);
  painter.drawRect(kPanel);
  // Set before the translation because kPanel is in card coordinates; the clip then stays in place
  // while the painter is moved and turned.
  painter.setClipRect(kPanel);
  painter.translate(kPanel.topLeft());
  PaintHalf(painter, value, suit);
  // The origin moves to the panel's bottom right corner, so after the turn a point (x, y) lands at
  // (40 - x, 61 - y). The suit mark's box at (31, 2) thus fills x 2 to 9 and y 52 to 59.
  painter.translate(kHalfWidth, 2 * kHalfHeight);
  painter.rotate(180);
  PaintHalf(painter, value, suit);
  painter.restore();
  // The frame is drawn after restore has dropped the clip, which would cut off the outer half of
  // its line. The painter goes back to the caller with this pen and no brush.
  painter.setPen(QPen(SuitColor(suit), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(kPanel);
}

}  // namespace landlord
