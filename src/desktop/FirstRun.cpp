// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FirstRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "desktop/DesktopLink.h"
#include "desktop/RegistryStrings.h"
#include "desktop/UserIcon.h"
#include "desktop/XdgFolders.h"

namespace landlord {

QString ShortcutDescription(const FirstRunTexts& texts) {
  return texts.CaptionText + u' ' + texts.VersionText;
}

QString BuildIcon(const QString& captionText, const QString& description, const QIcon& icon,
                  SafeWriteResult* result) {
  if (result) *result = SafeWriteResult::swFailed;
  const QString folder = DesktopFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  DesktopLink link;
  link.Name = captionText;
  link.Description = description;
  link.Target = QCoreApplication::applicationFilePath();
  link.WorkingFolder = QFileInfo(link.Target).absolutePath();
  link.Icon = WriteUserIcon(icon);
  // Without a file of its own the entry still names the icon the installed program provides.
  if (link.Icon.isEmpty()) link.Icon = QString::fromLatin1(ProgramIconName);
  return link.Write(folder, result);
}

namespace {

void ReportMarkerFailure() {
  std::fprintf(stderr, "landlord: cannot store the first-run marker in %s; no desktop launcher is written\n",
               QFile::encodeName(SettingsFilePath()).constData());
}

}  // namespace

FirstRunResult RunFirstRunCheck(const FirstRunTexts& texts, const QIcon& icon) {
  const QString versionName = QString::fromLatin1(VersionValueName);
  RemoveStaleSettingsLock();
  if (!ReadRegString(texts.RegKeyPath, versionName).isEmpty()) return FirstRunResult::frNotFirstRun;
  // An empty marker, which still means a first run, proves that the marker can be stored: a
  // launcher written without one would be written again at every start.
  if (!WriteRegString(texts.RegKeyPath, versionName, QString())) {
    ReportMarkerFailure();
    return FirstRunResult::frMarkerFailed;
  }
  // The launcher, when there is a desktop folder to hold it.
  const QString folder = DesktopFolder();
  const bool hasFolder = !folder.isEmpty() && QFileInfo(folder).isDir();
  SafeWriteResult written = SafeWriteResult::swFailed;
  if (hasFolder) BuildIcon(texts.CaptionText, ShortcutDescription(texts), icon, &written);
  if (hasFolder && written == SafeWriteResult::swFailed) return FirstRunResult::frShortcutFailed;
  // The marker.
  if (!WriteRegString(texts.RegKeyPath, versionName, texts.VersionText)) {
    ReportMarkerFailure();
    return FirstRunResult::frMarkerFailed;
  }
  if (!hasFolder) return FirstRunResult::frNoDesktopFolder;
  return written == SafeWriteResult::swWritten ? FirstRunResult::frShortcutWritten
                                               : FirstRunResult::frShortcutRefused;
}

}  // namespace landlord
