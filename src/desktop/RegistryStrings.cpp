// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RegistryStrings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "desktop/XdgFolders.h"

namespace landlord {

namespace {

QString SettingsKey(const QString& keyPath, const QString& valueName) {
  QString group = keyPath;
  group.replace(u'\\', u'/');
  while (group.startsWith(u'/'))
    group.remove(0, 1);
  while (group.endsWith(u'/'))
    group.chop(1);
  return group.isEmpty() ? valueName : group + u'/' + valueName;
}

}  // namespace

QString SettingsFilePath() {
  return ConfigHome() + QStringLiteral("/landlord/landlord.conf");
}

QString ReadRegString(const QString& keyPath, const QString& valueName) {
  if (!QFileInfo::exists(SettingsFilePath())) return {};
  const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
  return settings.value(SettingsKey(keyPath, valueName)).toString();
}

bool WriteRegString(const QString& keyPath, const QString& valueName, const QString& value) {
  if (ConfigHome().isEmpty() || !QDir().mkpath(QFileInfo(SettingsFilePath()).path())) return false;
  QSettings settings(SettingsFilePath(), QSettings::IniFormat);
  settings.setValue(SettingsKey(keyPath, valueName), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace landlord
