// SPDX-License-Identifier: GPL-3.0-or-later
// The table's pictures as the windows use them: drawn for the screen's pixel ratio on first use.
#pragma once

#include <QPixmap>

namespace landlord {

QPixmap WindowPicture(const char* name);
// Drawn for the screen's pixel ratio times Zoom, for a window shown enlarged.
QPixmap WindowPicture(const char* name, qreal zoom);
QPixmap ButtonUpPicture();
QPixmap ButtonDownPicture();

}  // namespace landlord
