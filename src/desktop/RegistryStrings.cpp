// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/RegistryStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>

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

bool RemoveStaleSettingsLock() {
  const QString path = SettingsFilePath() + QStringLiteral(".lock");
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return false;
  // A lock whose owner has died Qt takes over by itself, and letting go of it removes it.
  QLockFile lock(path);
  if (lock.tryLock(0)) {
    lock.unlock();
    return true;
  }
  // Qt takes a lock naming this very process (a pid handed out again, as in a fresh container) for a
  // live one and waits half a minute for it. This process holds no lock yet, so it is stale;
  // removeStaleLockFile still keeps off a lock that a live process on this machine holds.
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application) || pid != QCoreApplication::applicationPid()) return false;
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
  return lock.removeStaleLockFile();
}

bool WriteRegString(const QString& keyPath, const QString& valueName, const QString& value) {
  if (ConfigHome().isEmpty() || !QDir().mkpath(QFileInfo(SettingsFilePath()).path())) return false;
  QSettings settings(SettingsFilePath(), QSettings::IniFormat);
  settings.setValue(SettingsKey(keyPath, valueName), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace landlord
