// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file of the program's own outside its settings (a launcher, an icon) without ever
// writing through a link planted at its name.
//
// The bytes go to a new file beside the destination, created exclusively and without following links,
// given its final mode, flushed to the disk and then renamed over the destination. A rename replaces
// the name itself, never what a link there points to, and the file appears whole, with its mode, or
// not at all. What stands at the destination is looked at (without following it) first: anything but
// a regular file (a symbolic link, dangling or not, a folder, a device, a pipe) is left alone and
// reported on standard error, one line for each refused write. The folder itself is taken as it is, link or
// not: it is the user's to choose.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace landlord {

enum class SafeWriteResult {
  swWritten,  // the destination now holds the bytes
  swRefused,  // something other than a regular file stands there: left alone, reported
  swFailed,   // the folder is missing or unwritable, the disk is full, ...: nothing changed
};

// Writes data as path with the given mode (umask not applied).
SafeWriteResult SafeWriteFile(const QString& path, const QByteArray& data, mode_t mode);

}  // namespace landlord
