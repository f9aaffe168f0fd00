// SPDX-License-Identifier: GPL-3.0-or-later
// What the game checks before and just after the application object is made: a display to start on,
// and fonts that can draw its Chinese texts. Both say what is wrong in one line on standard error
// instead of Qt's abort (a display) or empty boxes on the table (fonts).
#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace landlord {

// Why no window system can be reached, judged from the environment alone (QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY, XDG_RUNTIME_DIR): empty when one may be. Platforms other than X11 and Wayland
// (offscreen, vnc, ...) are taken to be reachable.
QString MissingDisplayReason();

// Makes a QApplication start that fails for want of a display (an X server that does not answer,
// say) end the program with exit status 1 and one line on standard error, instead of Qt's abort. Call
// right before making the application object, and EndStartWatch right after it.
void BeginStartWatch();
void EndStartWatch();

// The characters checked: some of the game's own texts.
inline constexpr auto ChineseSample = u"当地主出牌不当积分表";

// True when font, with the fonts Qt falls back to, has a glyph for every character of text.
bool CanDraw(const QFont& font, QStringView text);

// The line to print when one of the game's fonts cannot draw its texts (naming the Debian packages
// that provide them), or an empty string when all can. Needs the application object.
QString FontProblem(const QList<QFont>& fonts);

}  // namespace landlord
