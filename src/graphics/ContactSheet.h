// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every card picture, the strips that hands show, and a dealt table, rendered to
// images for review.
#pragma once

#include <QImage>

namespace landlord {

// All 55 card pictures, then the cards fanned in 15-pixel strips and stacked in 16- and 12-pixel
// strips as the hands show them.
QImage RenderCardSheet(qreal devicePixelRatio);
// The other pictures of the table (title, badges, button states, logo) and the icon's sizes.
QImage RenderPictureSheet(qreal devicePixelRatio);
// A dealt table with a play on each table display: the side hands face down, or (OpenHands) turned
// face up with the kept cards as at the end of a round.
QImage RenderDealtTable(qreal devicePixelRatio, bool openHands);

}  // namespace landlord
