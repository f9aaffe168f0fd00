// SPDX-License-Identifier: GPL-3.0-or-later
// The table's pictures as the windows use them: drawn for the screen's pixel ratio on first use.
#pragma once

#include <QPixmap>

namespace landlord {

QPixmap WindowPicture(const char* name);
QPixmap ButtonUpPicture();
QPixmap ButtonDownPicture();

}  // namespace landlord
