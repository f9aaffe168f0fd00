// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a score table of a few rounds up in front of it, in the language the game
// would choose, for screenshots (in the game the table comes only after a whole round). Ends when the
// table is answered or the process is signalled.
#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include "desktop/Language.h"
#include "game/ScoreBook.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace {

constexpr int kRounds = 12;

landlord::ScoreBook SampleBook() {
  landlord::SeatNameList names;
  for (int seat = 1; seat <= 3; ++seat)
    names[seat] = landlord::WindowTexts::SeatName(seat).toStdString();
  landlord::ScoreBook book;
  for (int round = 0; round < kRounds; ++round) {
    landlord::RoundOutcome outcome;
    outcome.LandSeat = 1 + (round * 2) % 3;
    outcome.Winner = round % 4 == 1 ? 1 + (outcome.LandSeat % 3) : outcome.LandSeat;
    outcome.BombCount = round % 5 == 3 ? 1 : 0;
    outcome.Multiple = 1 << outcome.BombCount;
    outcome.LandlordName = names[outcome.LandSeat];
    book.Record(outcome, names);
  }
  return book;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  landlord::InstallTranslations(
      landlord::ChosenLanguage(landlord::StoredLanguageChoice(), landlord::ProcessEnvironment));
  landlord::MainWindow form1;
  form1.ActivateOnShow = false;
  for (int seat = 1; seat <= 3; ++seat)
    form1.namePlates[seat]->setText(landlord::WindowTexts::SeatName(seat));
  landlord::ScoreDialog form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  const landlord::ScoreBook book = SampleBook();
  QObject::connect(&form2, &QDialog::finished, &form1, &landlord::MainWindow::Exit);
  form1.show();
  QTimer::singleShot(0, &form2, [&] { form2.ShowTable(book); });
  return QApplication::exec();
}
