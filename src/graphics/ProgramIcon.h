// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: two cards on a green square, drawn afresh for each size so that the small
// sizes of the notification area stay sharp.
#pragma once

#include <QIcon>
#include <QImage>

namespace landlord {

QImage RenderIcon(int size);
// The icon at 16, 22, 24, 32, 48, 64, 128 and 256 pixels.
QIcon ProgramIcon();

}  // namespace landlord
