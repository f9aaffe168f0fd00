// SPDX-License-Identifier: GPL-3.0-or-later
// A launcher for the program: one freedesktop desktop entry file of type Application.
//
// The fields are those of a shell link (target, working folder, description, icon); the entry is
// written by SafeWriteFile, so an existing launcher of the same name is replaced whole or not at all,
// it is executable (desktops refuse to run launchers that are not) before it has its name, and a link
// or folder standing at the name is left alone.
#pragma once

#include <QString>

#include "desktop/SafeFileWrite.h"

namespace landlord {

class DesktopLink {
 public:
  QString Name;           // shown under the launcher; also the stem of the file name
  QString Description;    // the Comment key
  QString Target;         // full path of the program file
  QString WorkingFolder;  // the Path key; left out when empty
  QString Icon;           // an absolute file path or an icon theme name

  // The text of the entry file, in UTF-8 as the format requires.
  QByteArray EntryText() const;
  // Writes the entry into folder under DesktopFileName(Name), replacing a file of that name, with mode
  // 0755. Returns the path written, or an empty string when the folder is missing or unwritable or
  // the name is taken by something other than a file; result, when given, tells which.
  QString Write(const QString& folder, SafeWriteResult* result = nullptr) const;
};

}  // namespace landlord
