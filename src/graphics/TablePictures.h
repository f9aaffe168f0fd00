// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the table other than the cards: the surface, the title, the badges, the picture
// button's two states and the about window's logo. Each draws itself in its own logical box.
#pragma once

#include <QPainter>
#include <QSize>

namespace landlord {

inline constexpr QSize kTablePictureSize{580, 445};
inline constexpr QSize kTitlePictureSize{281, 66};
inline constexpr QSize kLandlordBadgeSize{50, 26};
inline constexpr QSize kPassBadgeSize{55, 20};
inline constexpr QSize kButtonPictureSize{60, 30};
inline constexpr QSize kAboutLogoSize{118, 48};

void PaintTableSurface(QPainter& painter);          // 580 × 445
void PaintTitle(QPainter& painter);                 // 281 × 66, "桌上地主"
void PaintLandlordBadge(QPainter& painter);         // 50 × 26, "地主"
void PaintPassBadge(QPainter& painter);             // 55 × 20, "Pass"
void PaintButton(QPainter& painter, bool pressed);  // 60 × 30; the button draws its caption
void PaintAboutLogo(QPainter& painter);             // 118 × 48

}  // namespace landlord
