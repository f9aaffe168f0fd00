// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/TablePictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "graphics/CardFace.h"
#include "graphics/Fonts.h"
#include "graphics/PathText.h"
#include "rules/Card.h"
#include "rules/CardValue.h"

namespace landlord {
namespace {

const QColor kFeltLight{36, 128, 72};
const QColor kFeltDark{14, 78, 44};
const QColor kGoldLight{255, 236, 140};
const QColor kGoldDark{200, 140, 20};
const QColor kLacquer{150, 20, 24};
constexpr int kWeavePitch = 3;
constexpr int kWeaveAlpha = 14;

QLinearGradient GoldGradient(double top, double bottom) {
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0, kGoldLight);
  gold.setColorAt(0.55, QColor(240, 190, 50));
  gold.setColorAt(1, kGoldDark);
  return gold;
}

// The threads of the cloth: one-pixel columns, then rows, each filled as a rectangle (a line one pixel
// wide through the middle of a pixel column covers exactly that column, at any device pixel ratio,
// and filling it costs a fraction of stroking it).
void PaintWeave(QPainter& painter, const QRectF& area) {
  const QColor light(255, 255, 255, kWeaveAlpha);
  const QColor dark(0, 0, 0, kWeaveAlpha);
  for (int x = 0; x < area.width(); x += kWeavePitch)
    painter.fillRect(QRectF(x, 0, 1, area.height()), light);
  for (int y = 0; y < area.height(); y += kWeavePitch)
    painter.fillRect(QRectF(0, y, area.width(), 1), dark);
}

// Gold lettering with a dark red edge and a soft shadow.
void PaintGoldText(QPainter& painter, const QPainterPath& text, double edge) {
  painter.fillPath(text.translated(2, 2), QColor(0, 0, 0, 110));
  painter.setPen(QPen(kLacquer, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(GoldGradient(text.boundingRect().top(), text.boundingRect().bottom()));
  painter.drawPath(text);
}

void PaintPlaque(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom,
                 const QColor& edge) {
  QLinearGradient fill(0, box.top(), 0, box.bottom());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setPen(QPen(edge, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace

void PaintTableSurface(QPainter& painter) {
  const QRectF area(QPointF(0, 0), QSizeF(kTablePictureSize));
  QRadialGradient felt(area.center(), area.width() * 0.62);
  felt.setColorAt(0, kFeltLight);
  felt.setColorAt(1, kFeltDark);
  painter.fillRect(area, felt);
  PaintWeave(painter, area);
  // A faint ring where the plays land.
  painter.setPen(QPen(QColor(255, 255, 255, 28), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(288, 200), 170, 95);
}

void PaintTitle(QPainter& painter) {
  QFont font = KaiFont(52);
  font.setBold(true);
  const QRectF box(8, 6, QSizeF(kTitlePictureSize).width() - 16, QSizeF(kTitlePictureSize).height() - 14);
  PaintGoldText(painter, FittedText(QStringLiteral("桌上地主"), font, box), 2.2);
}

void PaintLandlordBadge(QPainter& painter) {
  const QRectF box(QPointF(0, 0), QSizeF(kLandlordBadgeSize));
  PaintPlaque(painter, box, QColor(214, 40, 40), kLacquer, kGoldDark);
  QFont font = KaiFont(20);
  font.setBold(true);
  painter.fillPath(FittedText(QStringLiteral("地主"), font, box.adjusted(6, 4, -6, -4)), kGoldLight);
}

void PaintPassBadge(QPainter& painter) {
  const QRectF box(QPointF(0, 0), QSizeF(kPassBadgeSize));
  PaintPlaque(painter, box, QColor(90, 100, 120), QColor(40, 46, 60), QColor(20, 20, 30));
  painter.fillPath(FittedText(QStringLiteral("Pass"), IndexFont(14), box.adjusted(8, 5, -8, -4)), Qt::white);
}

void PaintButton(QPainter& painter, bool pressed) {
  const QRectF box(QPointF(0, 0), QSizeF(kButtonPictureSize));
  // Released it is lit from above; pressed it is darker and lit from below, as if pushed in.
  const QColor light(255, 246, 214);
  const QColor dark(226, 196, 120);
  const QColor pushedTop(196, 160, 84);
  const QColor pushedBottom(232, 206, 140);
  PaintPlaque(painter, box, pressed ? pushedTop : light, pressed ? pushedBottom : dark, QColor(120, 80, 20));
  // A bevel: light above, shadow below; swapped while pressed.
  const QColor upper = pressed ? QColor(120, 80, 20, 120) : QColor(255, 255, 255, 200);
  const QColor lower = pressed ? QColor(255, 255, 255, 160) : QColor(120, 80, 20, 140);
  painter.setPen(QPen(upper, 1));
  painter.drawLine(QPointF(4, 1.5), QPointF(box.width() - 4, 1.5));
  painter.setPen(QPen(lower, 1));
  painter.drawLine(QPointF(4, box.height() - 1.5), QPointF(box.width() - 4, box.height() - 1.5));
}

void PaintAboutLogo(QPainter& painter) {
  // Three small cards fanned at the left, the name at the right.
  const double scale = 0.34;
  const int faces[][2] = {{kTwoValue, kHearts}, {kAceValue, kSpades}, {kBigJoker, kSpades}};
  for (int i = 0; i < 3; ++i) {
    painter.save();
    painter.translate(20 + i * 9, 44);
    painter.rotate(-20 + i * 20);
    painter.scale(scale, scale);
    painter.translate(-kCardWidth / 2.0, -kCardHeight);
    PaintCardFace(painter, faces[i][0], faces[i][1]);
    painter.restore();
  }
  QFont font = KaiFont(30);
  font.setBold(true);
  PaintGoldText(painter, FittedText(QStringLiteral("地主"), font, QRectF(54, 8, 60, 32)), 1.4);
}

}  // namespace landlord
