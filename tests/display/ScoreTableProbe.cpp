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
#include "window/Form1.h"
#include "window/Form2.h"
#include "window/WindowPictures.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The name the tray icon's window carries, as the game's does.
  QCoreApplication::setApplicationName(QStringLiteral("landlord"));
  landlord::TForm1 form1;
  form1.ActivateOnShow = false;  // no about window: the score table is the modal window here
  landlord::TForm2 form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreForm(&form2);
  auto* tray = new landlord::TTrayMinimizer(&form1, form1.windowIcon(), QStringLiteral("landlord"));
  QObject::connect(tray, &landlord::TTrayMinimizer::ExitRequested, &form1, &landlord::TForm1::N9Click);
  form1.MinimizeHandler = [tray](landlord::TForm1&) { tray->Minimize(); };

  landlord::TScoreBook book;
  landlord::TRoundOutcome outcome;
  outcome.Winner = 3;
  outcome.LandSeat = 3;
  book.Record(outcome, {"", "乐乐", "笨笨", "玩家"});
  QObject::connect(&form2, &QDialog::finished, &form1, [&](int answer) {
    std::printf("%s\n", answer == static_cast<int>(landlord::TScoreAnswer::Stop) ? "stop" : "continue");
    std::fflush(stdout);
    QTimer::singleShot(0, &form1, &landlord::TForm1::N9Click);
  });
  form1.show();
  QTimer::singleShot(0, &form2, [&] { form2.ShowTable(book); });
  return QApplication::exec();
}
