// SPDX-License-Identifier: GPL-3.0-or-later
// The back of every card: a blue lattice inside a white border, with a gold medallion.
//
// The lattice reaches up to the border, so even the 12-pixel strip of a face-down side hand shows
// the pattern and reads as a back.
#pragma once

#include <QPainter>

namespace landlord {

void PaintCardBack(QPainter& painter);

}  // namespace landlord
