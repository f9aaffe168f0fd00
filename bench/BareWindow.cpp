// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the game's start-up: a bare Qt window with one label, started and shown the way
// the game starts and shows its main window. bench/startup.sh times both side by side.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setCentralWidget(new QLabel(QStringLiteral("桌上地主"), &window));
  window.resize(576, 480);
  window.show();
  return QApplication::exec();
}
