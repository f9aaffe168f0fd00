// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders as the XDG base directory and user-dirs conventions define them.
//
// Every call reads the environment afresh (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME)
// instead of caching, so that tests can point the program at temporary folders. A relative HOME is
// taken as relative to the working folder: every folder returned is absolute.
#pragma once

#include <QString>

namespace landlord {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
QString ConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
QString DataHome();
// $XDG_STATE_HOME when it is an absolute path, else $HOME/.local/state.
QString StateHome();

// The desktop folder: XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Desktop. Empty
// when the user has switched the desktop folder off by pointing it at the home folder, or when there is
// no home folder at all. The folder is not checked for existence.
QString DesktopFolder();

// The value of XDG_DESKTOP_DIR in the text of a user-dirs.dirs file, with "$HOME" expanded to home;
// empty when the file does not set it in a form the convention allows ("$HOME/..." or "/...").
QString ParseDesktopDir(const QString& userDirsText, const QString& home);

}  // namespace landlord
