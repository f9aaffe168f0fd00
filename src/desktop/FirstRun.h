// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run step of start-up: on a machine where the program has not run yet, a launcher on the
// user's desktop, then the first-run marker.
//
// The marker is set only when the launcher was written or there was no desktop folder to write into,
// so a desktop that was briefly unwritable gets its launcher on a later start. No failure here stops
// the program: each one is reported in the result and nothing else happens.
#pragma once

#include <QIcon>
#include <QString>

namespace landlord {

// What the first-run step found and did.
enum class TFirstRunResult {
  frNotFirstRun,      // the marker was set: nothing written
  frShortcutWritten,  // launcher written, marker set
  frNoDesktopFolder,  // no desktop folder (missing or switched off): marker set
  frShortcutFailed,   // the desktop folder exists but the launcher could not be written: no marker
  frMarkerFailed,     // the launcher was written or not needed, but the marker could not be stored
};

// The texts and program facts the step needs.
struct TFirstRunTexts {
  QString CaptionText;  // launcher name and description
  QString VersionText;  // the marker's value
  QString RegKeyPath;   // where the marker lives
};

// The marker's value name under RegKeyPath.
inline constexpr auto VersionValueName = "Version";

// Writes the launcher for the running program (QCoreApplication::applicationFilePath()) into the
// desktop folder, named captionText; icon is the program's icon. Returns the path written or an empty
// string.
QString BuildIcon(const QString& captionText, const QString& description, const QIcon& icon);

// The launcher's description: the application title, caption and version. (A description equal to the
// name is flagged by desktop entry validators as saying nothing.)
QString ShortcutDescription(const TFirstRunTexts& texts);

// Reads the marker; when it is empty or missing, BuildIcon and then the marker as the header says.
TFirstRunResult RunFirstRunCheck(const TFirstRunTexts& texts, const QIcon& icon);

}  // namespace landlord
