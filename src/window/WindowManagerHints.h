// SPDX-License-Identifier: GPL-3.0-or-later
// What a window manager may offer on a window's frame: only the buttons and actions the window has.
//
// Qt describes a fixed-size window to an X11 window manager as resizable, and a title bar without
// buttons as "any buttons", so common window managers offer maximize, full screen, minimize and
// close on windows that have none of them. Here a window states exactly what its frame offers, in
// the Motif hints those window managers read, each time it is shown. Elsewhere nothing is done.
#pragma once

#include <QFlags>

class QWidget;

namespace landlord {

enum class FrameAction : unsigned { Move = 1, Minimize = 2, Close = 4 };
Q_DECLARE_FLAGS(FrameActions, FrameAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameActions)

// From now on, Window's frame offers only Actions (and a title bar).
void OfferOnly(QWidget& window, FrameActions actions);

}  // namespace landlord
