// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the table other than the cards: the surface, the title, the badges, the picture
// button's two states and the about window's logo. Each draws itself in its own logical box.
#pragma once

#include <QPainter>

namespace landlord {

void PaintTableSurface(QPainter& painter);          // 580 × 445
void PaintTitle(QPainter& painter);                 // 281 × 66, "桌上地主"
void PaintLandlordBadge(QPainter& painter);         // 50 × 26, "地主"
void PaintPassBadge(QPainter& painter);             // 55 × 20, "Pass"
void PaintButton(QPainter& painter, bool pressed);  // 60 × 30; the button draws its caption
void PaintAboutLogo(QPainter& painter);             // 118 × 48

}  // namespace landlord
