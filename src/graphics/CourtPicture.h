// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the jack, the queen and the king.
//
// Each figure is drawn once in the upper half of a framed panel and once more turned about the
// panel's centre, as on printed court cards. The three figures differ in what a player looks for
// first: the king's spiked crown, beard and sword, the queen's round crown, long hair and flower, the
// jack's plumed cap and staff, each in its own robe colour.
#pragma once

#include <QPainter>

namespace landlord {

// Value 9 (jack), 10 (queen) or 11 (king) of the given suit, in the middle of the card.
void PaintCourt(QPainter& painter, int value, int suit);

}  // namespace landlord
