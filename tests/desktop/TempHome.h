// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture that points HOME and the XDG base folders at a fresh temporary folder, so that no test
// reads or writes the real user's files, and puts them back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

namespace landlord::testing {

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Root.isValid());
    for (std::size_t i = 0; i < Variables.size(); ++i)
      Saved[i] = qgetenv(Variables[i]);
    qputenv("HOME", Home().toUtf8());
    qputenv("XDG_CONFIG_HOME", (Home() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (Home() + "/.local/share").toUtf8());
    qputenv("XDG_STATE_HOME", (Home() + "/.local/state").toUtf8());
  }
  void TearDown() override {
    for (std::size_t i = 0; i < Variables.size(); ++i) {
      if (Saved[i].isNull())
        qunsetenv(Variables[i]);
      else
        qputenv(Variables[i], Saved[i]);
    }
  }

  QString Home() const { return Root.path(); }
  QString Desktop() const { return Home() + "/Desktop"; }
  void MakeDesktop() const { ASSERT_TRUE(QDir().mkpath(Desktop())); }
  // Writes $XDG_CONFIG_HOME/user-dirs.dirs.
  void WriteUserDirs(const QByteArray& text) const {
    ASSERT_TRUE(QDir().mkpath(Home() + "/.config"));
    QFile file(Home() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

 private:
  static constexpr std::array<const char*, 4> Variables = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                           "XDG_STATE_HOME"};
  QTemporaryDir Root;
  std::array<QByteArray, 4> Saved;
};

// Runs a program with arguments; its exit status, or -1 when it could not be started or timed out.
int RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

// True when a program of that name is on PATH.
bool HasProgram(const QString& program);

}  // namespace landlord::testing
