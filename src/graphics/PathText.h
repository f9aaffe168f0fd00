// SPDX-License-Identifier: GPL-3.0-or-later
// Text as outlines fitted into a box.
//
// The corner indexes and the badges are only a few pixels high; fitting the outline of the glyphs
// to an exact box (instead of trusting each font's metrics) gives the same crisp size on every
// machine and lets a two-digit rank squeeze into the strip a fanned hand shows.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace landlord {

// The outline of Text whose ink fills Box's height, narrowed to Box's width when too wide, and
// centred horizontally in Box.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);
// The outline of Text at the font's own size, its ink centred on Centre.
QPainterPath CentredText(const QString& text, const QFont& font, const QPointF& centre);

}  // namespace landlord
