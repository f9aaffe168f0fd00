// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run step of start-up: on a machine where the program has not run yet, a launcher on the
// user's desktop, then the first-run marker.
//
// The marker is set only when the launcher was written or there was no desktop folder to write into,
// so a desktop that was briefly unwritable gets its launcher on a later start; and the launcher is
// written only when the marker can be stored, so a read-only settings store does not bring a new
// launcher at every start. Something other than a file standing at the launcher's name (a link, a
// folder) is left alone for good: the marker is set. No failure here stops the program: each one is
// in the result, and the marker's failure is also said on standard error.
#pragma once

#include <QIcon>
#include <QString>

#include "desktop/SafeFileWrite.h"

namespace landlord {

// What the first-run step found and did.
enum class FirstRunResult {
  frNotFirstRun,      // the marker was set: nothing written
  frShortcutWritten,  // launcher written, marker set
  frNoDesktopFolder,  // no desktop folder (missing or switched off): marker set
  frShortcutFailed,   // the desktop folder exists but the launcher could not be written: no marker
  frShortcutRefused,  // a link, folder or device stands at the launcher's name: left alone, marker set
  frMarkerFailed,     // the marker cannot be stored: no launcher written either
};

// The texts and program facts the step needs.
struct FirstRunTexts {
  QString CaptionText;  // launcher name and description
  QString VersionText;  // the marker's value
  QString RegKeyPath;   // where the marker lives
};

// The marker's value name under RegKeyPath.
inline constexpr auto VersionValueName = "Version";

// Writes the launcher for the running program (QCoreApplication::applicationFilePath()) into the
// desktop folder, named captionText; icon is the program's icon. Returns the path written or an empty
// string; result, when given, tells a refused name from a failure.
QString BuildIcon(const QString& captionText, const QString& description, const QIcon& icon,
                  SafeWriteResult* result = nullptr);

// The launcher's description: the application title, caption and version. (A description equal to the
// name is flagged by desktop entry validators as saying nothing.)
QString ShortcutDescription(const FirstRunTexts& texts);

// Removes a stale settings lock, reads the marker; when it is empty or missing, checks that it can be
// stored, then BuildIcon and the marker as the header says.
FirstRunResult RunFirstRunCheck(const FirstRunTexts& texts, const QIcon& icon);

}  // namespace landlord
