// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules of freedesktop desktop entries: the string escapes, the quoting of Exec arguments and a
// file name that stays inside its folder.
//
// An Exec value goes through two layers that a reader undoes in turn: first the escapes of the string
// type (so a backslash is written "\\"), then the argument quoting (inside double quotes, '"', '`', '$'
// and '\' take a backslash of their own). Quoting is applied first and the string escapes last, so a
// literal backslash in a quoted path takes four backslashes in the file.
#pragma once

#include <QString>
#include <QStringList>

namespace landlord {

// A value of the string type: backslash, newline, tab and carriage return escaped, blanks at either
// end written "\s" so that no reader trims them, other control characters (which the type cannot
// hold) left out.
QString EscapeDesktopString(const QString& value);

// One argument of an Exec command line, before the string escapes: quoted in whole when it is empty
// or holds a reserved character, and every '%' doubled so that none is taken for a field code.
QString QuoteExecArgument(const QString& argument);

// The complete Exec value (string escapes applied) that runs the program at programPath. A path that
// holds '%' or '=' is handed to /bin/sh as an argument instead of standing first: the format forbids
// '=' in the program's name, and GLib-based desktops look the first word up before undoing "%%", so
// they would reject the launcher.
QString ExecValue(const QString& programPath);

// The command that ExecValue asks the desktop to run: the path alone, or /bin/sh running it.
QStringList ExecArguments(const QString& programPath);

// The file name of a desktop entry called title: ".desktop" is appended unless the title already ends
// in it (letter case ignored); path separators and control characters become '_', a leading dot is
// replaced so that the file is not hidden, and the name is shortened to fit a file name's 255 bytes.
// An empty or dot-only title gives fallbackStem + ".desktop".
QString DesktopFileName(const QString& title, const QString& fallbackStem);

}  // namespace landlord
