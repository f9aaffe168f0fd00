// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopLink.h"

#include <QDir>

#include "desktop/DesktopText.h"

namespace landlord {

namespace {

// Stands in for a blank Name twice: as the shown name in EntryText and as the file stem in Write.
constexpr auto FallbackName = "landlord";
// Launchers are run by the desktop only when they are executable: rwxr-xr-x.
constexpr mode_t LauncherMode = 0755;

// The value must arrive escaped: a raw newline in it would end the line and let the rest be read
// as another key.
QString Line(QStringView key, const QString& value) {
  return key.toString() + u'=' + value + u'\n';
}

}  // namespace

QByteArray DesktopLink::EntryText() const {
  const QString name = Name.trimmed().isEmpty() ? QString::fromLatin1(FallbackName) : Name;
  QString text = QStringLiteral("[Desktop Entry]\n");
  text += Line(u"Type", QStringLiteral("Application"));
  text += Line(u"Version", QStringLiteral("1.4"));
  text += Line(u"Name", EscapeDesktopString(name));
  if (!Description.isEmpty()) text += Line(u"Comment", EscapeDesktopString(Description));
  // ExecValue has already applied the string escapes, so a second EscapeDesktopString here would
  // double its backslashes.
  text += Line(u"Exec", ExecValue(Target));
  if (!WorkingFolder.isEmpty()) text += Line(u"Path", EscapeDesktopString(WorkingFolder));
  if (!Icon.isEmpty()) text += Line(u"Icon", EscapeDesktopString(Icon));
  text += Line(u"Terminal", QStringLiteral("false"));
  text += Line(u"Categories", QStringLiteral("Game;CardGame;"));
  return text.toUtf8();
}

QString DesktopLink::Write(const QString& folder, SafeWriteResult* result) const {
  SafeWriteResult outcome = SafeWriteResult::swFailed;
  QString path;
  // An empty folder is ruled out first because QDir takes an empty path as the current directory.
  // A missing folder is not created; the outcome then stays swFailed.
  if (!folder.isEmpty() && QDir(folder).exists()) {
    path = QDir(folder).filePath(DesktopFileName(Name, QString::fromLatin1(FallbackName)));
    outcome = SafeWriteFile(path, EntryText(), LauncherMode);
  }
  if (result) *result = outcome;
  return outcome == SafeWriteResult::swWritten ? path : QString();
}

}  // namespace landlord
