// SPDX-License-Identifier: GPL-3.0-or-later
// Outlines of the four suit symbols and the colours of the cards.
//
// Each symbol is one path drawn in a unit square and mapped onto the box it is to fill, so the same
// shape serves the tiny corner index, the pips and the large ace.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace landlord {

inline const QColor kRedInk{200, 16, 36};
inline const QColor kBlackInk{24, 24, 28};

// Hearts and diamonds are red, spades and clubs black.
bool IsRedSuit(int suit);
QColor SuitColor(int suit);
// The symbol of suit 1..4 filling Box (a square box keeps its proportions).
QPainterPath SuitPath(int suit, const QRectF& box);

}  // namespace landlord
