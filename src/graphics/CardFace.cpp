// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CardFace.h"

#include <QPainterPath>
#include <array>
#include <vector>

#include "graphics/CourtPicture.h"
#include "graphics/Fonts.h"
#include "graphics/JokerPicture.h"
#include "graphics/PathText.h"
#include "graphics/SuitShapes.h"
#include "rules/Card.h"
#include "rules/CardValue.h"

namespace landlord {
namespace {

// Draws card faces from vector shapes at fixed coordinates in the card's box. PaintCardFace lays
// down the blank card, hands jokers off early, and otherwise adds the corner index and then one
// picture chosen by value: pips, an ace or a court figure. Shapes are built upright and turned by
// the painter where a card reads upside down. The painter's pen and brush are left changed, while
// each change of its transform is restored.
constexpr double kCornerRadius = 4.5;
const QColor kCardPaper{253, 253, 250};
const QColor kCardEdge{70, 70, 70};

// The corner index, measured from the card's top-left corner.
const QRectF kRankBox{1.5, 3, 12, 12};
// Together with the rank box this ends at x = 13.5 at most, inside the 15-pixel strip of a fanned
// hand.
const QRectF kIndexSuitBox{2.5, 17.5, 10, 10};
// Starts just right of the 15-pixel strip and ends at y = 14, so it serves the 16-pixel strip of a
// side hand.
const QRectF kTopSuitBox{15.5, 4, 10, 10};
constexpr int kRankFontPixels = 16;

// The pip grid: three columns, rows from the top pip centre to the bottom one.
constexpr std::array<double, 3> kPipColumns{24, 35.5, 47};
// Top and bottom rows lie evenly about y = 48, half the card's height, as the outer columns do
// about x = 35.5.
constexpr double kPipTop = 24;
constexpr double kPipBottom = 72;
constexpr double kPipSize = 11;
constexpr double kAcePipSize = 28;
// Inside the pip columns, so no arc shows in the strip of a fanned hand.
constexpr double kAceRingRadius = 18;
// Values count from the rank 3, so the ten has value 8.
constexpr int kTenValue = 8;

struct Pip {
  int Column;  // 0 left, 1 middle, 2 right
  double Row;  // 0 top .. 1 bottom
};

// Rows are fractions of the grid's height, so the layout doesn't depend on the pip size or
// position. Counts without a case of their own, ten among them, get the ten-pip layout.
std::vector<Pip> PipLayout(int pips) {
  const std::vector<Pip> sides4{{0, 0}, {2, 0}, {0, 1}, {2, 1}};
  const std::vector<Pip> sides6{{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
  const double third = 1.0 / 3;
  const std::vector<Pip> sides8{{0, 0},         {2, 0},         {0, third}, {2, third},
                                {0, 2 * third}, {2, 2 * third}, {0, 1},     {2, 1}};
  auto with = [](std::vector<Pip> base, std::initializer_list<Pip> extra) {
    base.insert(base.end(), extra);
    return base;
  };
  switch (pips) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
      return sides4;
    case 5:
      return with(sides4, {{1, 0.5}});
    case 6:
      return sides6;
    case 7:
      // The extra pip sits midway between the first two side rows: 0.25 gives y = 36, between 24
      // and 48.
      return with(sides6, {{1, 0.25}});
    case 8:
      return with(sides6, {{1, 0.25}, {1, 0.75}});
    case 9:
      return with(sides8, {{1, 0.5}});
    default:
      // With side rows a third apart, a sixth is midway between two of them: y = 32 lies between
      // 24 and 40, and y = 64 between 56 and 72.
      return with(sides8, {{1, 1.0 / 6}, {1, 5.0 / 6}});
  }
}

// Draws Shape in the upper half as it is and turned upside down about the card's centre, as printed
// cards are, so the card reads the same from both ends.
void PaintTurned(QPainter& painter, const QPainterPath& shape, const QColor& color) {
  painter.fillPath(shape, color);
  painter.save();
  // Moving to the far corner before the half turn maps a point (x, y) to (71 - x, 96 - y), so the
  // copy lands in the opposite corner.
  painter.translate(kCardWidth, kCardHeight);
  painter.rotate(180);
  painter.fillPath(shape, color);
  painter.restore();
}

void PaintIndex(QPainter& painter, int value, int suit) {
  QPainterPath index = FittedText(RankText(value), IndexFont(kRankFontPixels), kRankBox);
  index.addPath(SuitPath(suit, kIndexSuitBox));
  index.addPath(SuitPath(suit, kTopSuitBox));
  PaintTurned(painter, index, SuitColor(suit));
}

void PaintPips(QPainter& painter, int pips, int suit) {
  for (const Pip& pip : PipLayout(pips)) {
    const double x = kPipColumns[pip.Column];
    const double y = kPipTop + pip.Row * (kPipBottom - kPipTop);
    const QRectF box(x - kPipSize / 2, y - kPipSize / 2, kPipSize, kPipSize);
    painter.save();
    // The comparison is strict, so pips in the middle row stay upright. Shifting to the pip's
    // centre and back makes it turn in place.
    if (pip.Row > 0.5) {  // the lower pips point the other way
      painter.translate(x, y);
      painter.rotate(180);
      painter.translate(-x, -y);
    }
    painter.fillPath(SuitPath(suit, box), SuitColor(suit));
    painter.restore();
  }
}

void PaintAce(QPainter& painter, int suit) {
  const QPointF centre(kCardWidth / 2.0, kCardHeight / 2.0);
  const QRectF box(centre.x() - kAcePipSize / 2, centre.y() - kAcePipSize / 2, kAcePipSize, kAcePipSize);
  painter.fillPath(SuitPath(suit, box), SuitColor(suit));
  painter.setPen(QPen(SuitColor(suit), 0.8));
  painter.setBrush(Qt::NoBrush);
  // The ring reaches left to 35.5 - 18 = 17.5.
  painter.drawEllipse(centre, kAceRingRadius, kAceRingRadius);
}

}  // namespace

QString RankText(int value) {
  static const char* const kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  // Values outside the table, jokers included, give a null string and never reach the array.
  return value >= kLowestValue && value <= kTwoValue ? QString::fromLatin1(kRanks[value - 1]) : QString();
}

void PaintCardBlank(QPainter& painter) {
  painter.setPen(QPen(kCardEdge, 1));
  painter.setBrush(kCardPaper);
  // The half-pixel inset keeps the one-pixel edge wholly inside the card's box, since a pen is
  // centred on its outline.
  painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), kCornerRadius, kCornerRadius);
}

void PaintCardFace(QPainter& painter, int value, int suit) {
  PaintCardBlank(painter);
  // Jokers must leave before the index is drawn, because they have no rank text and their suit is
  // not used.
  if (value >= kSmallJoker) {
    PaintJoker(painter, value == kBigJoker);
    return;
  }
  PaintIndex(painter, value, suit);
  // Value 1 gives three pips and value 8 gives ten. The two ranks above the ace, so this sum would
  // be wrong for it and it passes its count directly.
  if (value <= kTenValue) {
    PaintPips(painter, value + 2, suit);
  } else if (value == kTwoValue) {
    PaintPips(painter, 2, suit);
  } else if (value == kAceValue) {
    PaintAce(painter, suit);
  } else {
    PaintCourt(painter, value, suit);
  }
}

}  // namespace landlord
