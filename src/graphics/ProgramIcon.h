// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: two cards on a green square, drawn afresh for each size so that the small
// sizes of the notification area stay sharp.
//
// Drawing the eight sizes takes a few milliseconds, most of them the two largest; the main window
// needs the icon only when it is first shown. PrepareProgramIcon draws the sizes on a thread of their
// own while the window is being built, and ProgramIcon takes them from there (or draws them itself
// when nothing was prepared).
#pragma once

#include <QIcon>
#include <QImage>

namespace landlord {

QImage RenderIcon(int size);
// Starts drawing the icon's sizes on a thread; the next ProgramIcon waits for them. Painting a QImage
// needs no application object, and the icon draws no text.
void PrepareProgramIcon();
// The icon at 16, 22, 24, 32, 48, 64, 128 and 256 pixels. Needs the application object.
QIcon ProgramIcon();

}  // namespace landlord
