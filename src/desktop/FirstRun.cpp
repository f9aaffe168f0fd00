// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FirstRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "desktop/DesktopLink.h"
#include "desktop/RegistryStrings.h"
#include "desktop/UserIcon.h"
#include "desktop/XdgFolders.h"

namespace landlord {

QString ShortcutDescription(const TFirstRunTexts& texts) {
  return texts.CaptionText + u' ' + texts.VersionText;
}

QString BuildIcon(const QString& captionText, const QString& description, const QIcon& icon) {
  const QString folder = DesktopFolder();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  TDesktopLink link;
  link.Name = captionText;
  link.Description = description;
  link.Target = QCoreApplication::applicationFilePath();
  link.WorkingFolder = QFileInfo(link.Target).absolutePath();
  link.Icon = WriteUserIcon(icon);
  // Without a file of its own the entry still names the icon the installed program provides.
  if (link.Icon.isEmpty()) link.Icon = QString::fromLatin1(ProgramIconName);
  return link.Write(folder);
}

TFirstRunResult RunFirstRunCheck(const TFirstRunTexts& texts, const QIcon& icon) {
  const QString versionName = QString::fromLatin1(VersionValueName);
  if (!ReadRegString(texts.RegKeyPath, versionName).isEmpty()) return TFirstRunResult::frNotFirstRun;
  // Step 1. The launcher, when there is a desktop folder to hold it.
  const QString folder = DesktopFolder();
  const bool hasFolder = !folder.isEmpty() && QFileInfo(folder).isDir();
  if (hasFolder && BuildIcon(texts.CaptionText, ShortcutDescription(texts), icon).isEmpty())
    return TFirstRunResult::frShortcutFailed;
  // Step 2. The marker.
  if (!WriteRegString(texts.RegKeyPath, versionName, texts.VersionText))
    return TFirstRunResult::frMarkerFailed;
  return hasFolder ? TFirstRunResult::frShortcutWritten : TFirstRunResult::frNoDesktopFolder;
}

}  // namespace landlord
