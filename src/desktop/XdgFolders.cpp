// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/XdgFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace landlord {

namespace {

constexpr QStringView DesktopDirKey = u"XDG_DESKTOP_DIR";
constexpr QStringView HomePrefix = u"$HOME";

// A relative HOME is taken from the working folder, so that no path built on it (a launcher's Icon=,
// which must be absolute) is relative.
QString Home() {
  const QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? home : QDir::cleanPath(QDir::current().absoluteFilePath(home));
}

QString BaseFolder(const char* variable, const QString& fallbackUnderHome) {
  const QString value = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
  return Home().isEmpty() ? QString() : QDir::cleanPath(Home() + u'/' + fallbackUnderHome);
}

// The text between the double quotes of a shell-quoted value, backslash escapes undone; empty when
// the value is not quoted as the file format requires.
QString Unquote(QStringView value) {
  if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"')) return {};
  QString out;
  const QStringView inner = value.mid(1, value.size() - 2);
  for (qsizetype i = 0; i < inner.size(); ++i) {
    if (inner[i] == u'\\' && i + 1 < inner.size()) ++i;
    out += inner[i];
  }
  return out;
}

// "$HOME/x" and "$HOME" relative to home, "/x" as it is; anything else is not allowed.
QString ExpandHome(const QString& path, const QString& home) {
  if (path.startsWith(u'/')) return QDir::cleanPath(path);
  if (path == HomePrefix || path.startsWith(HomePrefix.toString() + u'/')) {
    return QDir::cleanPath(home + path.mid(HomePrefix.size()));
  }
  return {};
}

}  // namespace

QString ConfigHome() {
  return BaseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString DataHome() {
  return BaseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString StateHome() {
  return BaseFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString ParseDesktopDir(const QString& userDirsText, const QString& home) {
  QString found;
  for (const QString& rawLine : userDirsText.split(u'\n')) {
    const QString line = rawLine.trimmed();
    if (line.startsWith(u'#') || !line.startsWith(DesktopDirKey.toString() + u'=')) continue;
    found = ExpandHome(Unquote(QStringView(line).mid(DesktopDirKey.size() + 1)), home);
  }
  return found;
}

QString DesktopFolder() {
  const QString home = Home();
  if (home.isEmpty()) return {};
  QString folder;
  QFile userDirs(ConfigHome() + QStringLiteral("/user-dirs.dirs"));
  if (userDirs.open(QIODevice::ReadOnly))
    folder = ParseDesktopDir(QString::fromUtf8(userDirs.readAll()), home);
  if (folder.isEmpty()) folder = QDir::cleanPath(home + QStringLiteral("/Desktop"));
  // Pointing a user folder at the home folder is how the convention switches it off.
  if (folder == QDir::cleanPath(home)) return {};
  return folder;
}

}  // namespace landlord
