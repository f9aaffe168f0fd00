// SPDX-License-Identifier: GPL-3.0-or-later
// The two jokers: a jester, black and grey on the small joker, red, gold and blue on the big one.
//
// The index is a star with JOKER spelt down the left edge and across the top, black or red, so the
// two are told apart at a glance in any strip of a hand, and a joker is never mistaken for a jack.
#pragma once

#include <QPainter>

namespace landlord {

void PaintJoker(QPainter& painter, bool big);

}  // namespace landlord
