// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as a file that desktop entries can name.
//
// The picture is written into the user's own hicolor icon theme folder, where the icon theme
// convention looks first, and the launcher names it by its absolute path: that resolves on every
// desktop, with or without an icon cache and whether or not the program was installed, while the file
// still sits where icon tools expect a user's application icons.
#pragma once

#include <QIcon>
#include <QString>

namespace landlord {

// The theme name under which the program's icon is installed and written.
inline constexpr auto ProgramIconName = "landlord";

// Writes icon as $XDG_DATA_HOME/icons/hicolor/<W>x<H>/apps/<ProgramIconName>.png, at the largest size
// up to 128 pixels that the icon has. Returns the absolute path written, or an empty string when the
// icon is null or the file cannot be written. A link or folder at that name is left alone
// (SafeWriteFile).
QString WriteUserIcon(const QIcon& icon);

}  // namespace landlord
