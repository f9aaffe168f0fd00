// SPDX-License-Identifier: GPL-3.0-or-later
// A settings folder of the test's own: XDG_CONFIG_HOME points at a fresh temporary folder for the
// object's life and is put back as it was (or unset) afterwards.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace landlord::test {

class TemporaryConfigHome {
 public:
  TemporaryConfigHome() : Before(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", Folder.path().toUtf8());
  }
  ~TemporaryConfigHome() {
    if (Before.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", Before);
  }
  TemporaryConfigHome(const TemporaryConfigHome&) = delete;
  TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

  bool IsValid() const { return Folder.isValid(); }

 private:
  QTemporaryDir Folder;
  QByteArray Before;
};

}  // namespace landlord::test
