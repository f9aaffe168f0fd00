// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/JokerPicture.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "graphics/Fonts.h"
#include "graphics/PathText.h"
#include "graphics/SuitShapes.h"
#include "rules/Card.h"

namespace landlord {
namespace {

// The index: a star where other cards show their rank, JOKER spelt down the left edge below it and
// once more across the top, beside the star, for the strips of a side hand.
const QRectF kStarBox{1.5, 3, 12, 12};
// Five letters 7.5 high at a pitch of 9.5 leave gaps of 2: their tops lie at 18.5, 28, 37.5, 47
// and 56.5, and the last ends at 64.
constexpr double kLetterLeft = 3;
constexpr double kLetterWidth = 8;
constexpr double kLetterHeight = 7.5;
constexpr double kLetterTop = 18.5;
constexpr double kLetterPitch = 9.5;
constexpr int kLetterFontPixels = 12;
const QRectF kTopWordBox{16, 5.5, 30, 7.5};
// The jester, in the middle of the card.
const QPointF kJesterOrigin{15.5, 20};

// ColorsOf fills these by position, so a change in the order of the fields must be made there too.
struct JesterColors {
  QColor Face, LeftHat, MiddleHat, RightHat, Bells, Collar1, Collar2, Ink;
};

JesterColors ColorsOf(bool big) {
  if (big) {
    return {{247, 214, 176}, kRedInk, {232, 185, 35}, {44, 79, 163},
            {232, 185, 35},  kRedInk, {232, 185, 35}, kRedInk};
  }
  return {Qt::white, kBlackInk, {150, 150, 150}, kBlackInk, {200, 200, 200}, kBlackInk, Qt::white, kBlackInk};
}

QPainterPath StarPath(const QRectF& box) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 == 0 ? 0.5 : 0.21) * box.width();
    const double angle = qDegreesToRadians(-90.0 + 36.0 * i);
    star << box.center() + QPointF(radius * qCos(angle), radius * qSin(angle) + box.height() * 0.04);
  }
  QPainterPath path;
  path.addPolygon(star);
  path.closeSubpath();
  return path;
}

// Expects card coordinates, since the second fill turns the same path about the card's centre. The
// pieces are gathered in one path with Qt's odd-even filling, so they must not overlap, or the
// shared area would stay empty.
void PaintIndex(QPainter& painter, const QColor& ink) {
  QPainterPath index;
  const QString letters = QStringLiteral("JOKER");
  for (int i = 0; i < letters.size(); ++i) {
    const QRectF box(kLetterLeft, kLetterTop + i * kLetterPitch, kLetterWidth, kLetterHeight);
    index.addPath(FittedText(letters.mid(i, 1), IndexFont(kLetterFontPixels), box));
  }
  index.addPath(StarPath(kStarBox));
  index.addPath(FittedText(letters, IndexFont(kLetterFontPixels), kTopWordBox));
  painter.fillPath(index, ink);
  painter.save();
  painter.translate(kCardWidth, kCardHeight);
  painter.rotate(180);
  painter.fillPath(index, ink);
  painter.restore();
}

void PaintHat(QPainter& painter, const JesterColors& colors) {
  painter.setPen(QPen(kBlackInk, 0.6));
  const QPointF tips[] = {{3, 15}, {20, 3}, {37, 15}};
  const QColor fills[] = {colors.LeftHat, colors.MiddleHat, colors.RightHat};
  const double bases[][2] = {{11, 19}, {15, 25}, {21, 29}};
  for (int i = 0; i < 3; ++i) {
    QPainterPath lobe;
    lobe.moveTo(bases[i][0], 26);
    // Each side bends through the midpoint between base and tip, pushed out by 2. The left lobe
    // starts at (11, 26), bends at (5, 20.5) to its tip (3, 15), and returns by (13, 20.5) to (19,
    // 26). The bases overlap, so each later lobe covers part of the one before.
    lobe.quadTo((bases[i][0] + tips[i].x()) / 2 - 2, (26 + tips[i].y()) / 2, tips[i].x(), tips[i].y());
    lobe.quadTo((bases[i][1] + tips[i].x()) / 2 + 2, (26 + tips[i].y()) / 2, bases[i][1], 26);
    lobe.closeSubpath();
    painter.setBrush(fills[i]);
    painter.drawPath(lobe);
  }
  painter.setBrush(colors.Bells);
  for (const QPointF& tip : tips)
    painter.drawEllipse(tip, 2.4, 2.4);
}

void PaintFace(QPainter& painter, const JesterColors& colors) {
  painter.setPen(QPen(kBlackInk, 0.6));
  painter.setBrush(colors.Face);
  painter.drawEllipse(QPointF(20, 31), 7.5, 8);
  painter.setBrush(kBlackInk);
  painter.drawEllipse(QPointF(17.3, 29.5), 0.8, 1.0);
  painter.drawEllipse(QPointF(22.7, 29.5), 0.8, 1.0);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colors.Ink, 1.0));
  // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right. From 200 to 340
  // degrees the arc passes the bottom at 270, which makes a smile.
  painter.drawArc(QRectF(16, 29.5, 8, 6), 200 * 16, 140 * 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.Ink);
  painter.drawEllipse(QPointF(20, 32), 1.2, 1.2);  // the nose
}

void PaintCollar(QPainter& painter, const JesterColors& colors) {
  constexpr int kPoints = 6;
  constexpr double kLeft = 6;
  constexpr double kWidth = 28;
  // 28 / 6 gives points about 4.67 wide; the first bell hangs at x 8.33, under the first tip.
  const double pitch = kWidth / kPoints;
  painter.setPen(QPen(kBlackInk, 0.6));
  for (int i = 0; i < kPoints; ++i) {
    const double x = kLeft + i * pitch;
    painter.setBrush(i % 2 == 0 ? colors.Collar1 : colors.Collar2);
    painter.drawPolygon(QPolygonF{{x, 40}, {x + pitch, 40}, {x + pitch / 2, 48}});
  }
  painter.setBrush(colors.Bells);
  for (int i = 0; i < kPoints; ++i)
    painter.drawEllipse(QPointF(kLeft + (i + 0.5) * pitch, 48.5), 1.3, 1.3);
}

}  // namespace

// The index is painted before the origin moves to the jester. The face follows the hat because it
// covers the lobes' lower edges: it starts at y 23, and they end at 26.
void PaintJoker(QPainter& painter, bool big) {
  const JesterColors colors = ColorsOf(big);
  PaintIndex(painter, big ? kRedInk : kBlackInk);
  painter.save();
  painter.translate(kJesterOrigin);
  PaintHat(painter, colors);
  PaintCollar(painter, colors);
  PaintFace(painter, colors);
  painter.restore();
}

}  // namespace landlord
