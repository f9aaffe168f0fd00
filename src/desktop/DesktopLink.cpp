// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopLink.h"

#include <QDir>
#include <QSaveFile>

#include "desktop/DesktopText.h"

namespace landlord {

namespace {

constexpr auto FallbackName = "landlord";
// Launchers are run by the desktop only when they are executable: rwxr-xr-x.
constexpr QFileDevice::Permissions LauncherMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QString Line(QStringView key, const QString& value) {
  return key.toString() + u'=' + value + u'\n';
}

}  // namespace

QByteArray TDesktopLink::EntryText() const {
  const QString name = Name.trimmed().isEmpty() ? QString::fromLatin1(FallbackName) : Name;
  QString text = QStringLiteral("[Desktop Entry]\n");
  text += Line(u"Type", QStringLiteral("Application"));
  text += Line(u"Version", QStringLiteral("1.4"));
  text += Line(u"Name", EscapeDesktopString(name));
  if (!Description.isEmpty()) text += Line(u"Comment", EscapeDesktopString(Description));
  text += Line(u"Exec", ExecValue(Target));
  if (!WorkingFolder.isEmpty()) text += Line(u"Path", EscapeDesktopString(WorkingFolder));
  if (!Icon.isEmpty()) text += Line(u"Icon", EscapeDesktopString(Icon));
  text += Line(u"Terminal", QStringLiteral("false"));
  text += Line(u"Categories", QStringLiteral("Game;CardGame;"));
  return text.toUtf8();
}

QString TDesktopLink::Write(const QString& folder) const {
  if (folder.isEmpty() || !QDir(folder).exists()) return {};
  const QString path = QDir(folder).filePath(DesktopFileName(Name, QString::fromLatin1(FallbackName)));
  QSaveFile file(path);
  // A launcher that cannot be written in place is as good as none: no second try without the rename.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(EntryText());
  if (!file.commit()) return {};
  if (!QFile::setPermissions(path, LauncherMode)) return {};
  return path;
}

}  // namespace landlord
