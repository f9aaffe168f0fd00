// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its score table up at once, wired to the notification area as the game wires
// them: the real-display test minimizes and restores around the score table, which in the game comes
// only after a whole round. Prints the table's answer ("continue" or "stop") and ends when the table
// is answered.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "desktop/TrayMinimizer.h"
#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "window/MainWindow.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The name the tray icon's window carries, as the game's does.
  QCoreApplication::setApplicationName(QStringLiteral("landlord"));
  landlord::MainWindow form1;
  form1.ActivateOnShow = false;  // no about window: the score table is the modal window here
  landlord::ScoreDialog form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreWindow(&form2);
  auto* tray = new landlord::TrayMinimizer(&form1, form1.windowIcon(), QStringLiteral("landlord"));
  QObject::connect(tray, &landlord::TrayMinimizer::ExitRequested, &form1, &landlord::MainWindow::Exit);
  form1.MinimizeHandler = [tray](landlord::MainWindow&) { tray->Minimize(); };

  landlord::ScoreBook book;
  landlord::RoundOutcome outcome;
  outcome.Winner = 3;
  outcome.LandSeat = 3;
  book.Record(outcome, {"", "乐乐", "笨笨", "玩家"});
  QObject::connect(&form2, &QDialog::finished, &form1, [&](int answer) {
    std::printf("%s\n", answer == static_cast<int>(landlord::ScoreAnswer::Stop) ? "stop" : "continue");
    std::fflush(stdout);
    QTimer::singleShot(0, &form1, &landlord::MainWindow::Exit);
  });
  form1.show();
  QTimer::singleShot(0, &form2, [&] { form2.ShowTable(book); });
  return QApplication::exec();
}
