// SPDX-License-Identifier: GPL-3.0-or-later
// The face of a card, drawn in its 71 × 96 box.
//
// A fanned hand shows only a 15-pixel strip at the left of each card, a side hand a 12- or 16-pixel
// strip at the top, so the index is laid out for both: rank over suit in the top-left corner, and a
// second suit beside the rank. The picture in the middle (pips, court figure, jester) is for the
// cards that lie open.
#pragma once

#include <QPainter>
#include <QString>

namespace landlord {

// "3" .. "10", "J", "Q", "K", "A", "2" for values 1..13.
QString RankText(int value);
// The blank card: a white rounded rectangle with a thin edge.
void PaintCardBlank(QPainter& painter);
void PaintCardFace(QPainter& painter, int value, int suit);

}  // namespace landlord
