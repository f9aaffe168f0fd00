// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, read before anything reaches for a display: --help and --version answer on
// a machine without one, and an option the game does not know ends it at once with status 2.
//
// The options Qt's GUI programs take (-platform, -display, -style, ...) are accepted and left for
// QApplication, which reads them from the same arguments; they are hidden from --help, which the
// manual page's "Qt options" cover. -platform and -display also reach the start checks' look for a
// display, as the environment variables they stand for.
#pragma once

#include <optional>

namespace landlord {

inline constexpr int kExitCommandLine = 2;

// The exit status when the command line has been answered (help, version, an error), or nothing when
// the game is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

}  // namespace landlord
