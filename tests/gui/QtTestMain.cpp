// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the Qt tests: one application object for the whole run, then every test. The run has
// a settings folder of its own, so that no setting the person running it chose in the game (a kind
// of computer player) changes what a test plays, and no test changes the person's settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // Offscreen unless the caller chose a platform (a real display for the display tests).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
