// SPDX-License-Identifier: GPL-3.0-or-later
// The table's pictures as the windows use them: drawn for the screen's pixel ratio on first use.
#pragma once

#include <QPixmap>

namespace landlord {

// Drawn for the screen's pixel ratio times Zoom (a window shown enlarged).
QPixmap WindowPicture(const char* name, qreal zoom = 1);
QPixmap ButtonUpPicture();
QPixmap ButtonDownPicture();

}  // namespace landlord
