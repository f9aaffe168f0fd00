// SPDX-License-Identifier: GPL-3.0-or-later
// String values under a key path of the program's own settings store, in the manner of registry
// string values.
//
// The store is an INI file, $XDG_CONFIG_HOME/landlord/landlord.conf, opened by path on every call
// rather than through QSettings' default locations, which are fixed at the first use in a process. A
// key path in the registry manner ("\Software\Landlord") is one settings group: backslashes become
// slashes and separators at either end are dropped.
#pragma once

#include <QString>

namespace landlord {

// The path of the settings file.
QString SettingsFilePath();

// The value, or an empty string when the key path, the value or the file is missing.
QString ReadRegString(const QString& keyPath, const QString& valueName);

// Removes the settings file's lock (the ".lock" file QSettings keeps beside it while it writes) when
// a run that has ended left it behind; a lock that a live process holds stays. Returns true when one
// was removed. Without this, a lock naming the running process's own id stops every write for the half
// minute after which Qt gives up on it.
bool RemoveStaleSettingsLock();

// Writes the value, creating the file and its folder when missing. Returns false when the value could
// not be stored (an unwritable file or folder); nothing is thrown.
bool WriteRegString(const QString& keyPath, const QString& valueName, const QString& value);

}  // namespace landlord
