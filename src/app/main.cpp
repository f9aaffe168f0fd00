// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the checks of the start, the main window, then the score table window, then the event
// loop. It reads no command line; a game starts with New game (F2).
#include <QApplication>
#include <cstdio>

#include "desktop/ExitSignals.h"
#include "desktop/FirstRun.h"
#include "desktop/StartChecks.h"
#include "desktop/TrayMinimizer.h"
#include "graphics/FontPages.h"
#include "graphics/Fonts.h"
#include "window/DisplayTexts.h"
#include "window/Form1.h"
#include "window/Form2.h"
#include "window/WindowPictures.h"

namespace {

// The first-run launcher and marker at the first activation; minimizing into the notification area.
void WireDesktop(landlord::TForm1& form1) {
  form1.FirstRunCheck = [](landlord::TForm1& form) {
    const landlord::TDisplayTexts& texts = landlord::DisplayTexts();
    landlord::RunFirstRunCheck(
        {QString::fromStdString(texts.CaptionText), QString::fromStdString(texts.VersionText),
         QString::fromStdString(texts.RegKeyPath)},
        form.windowIcon());
  };
  auto* tray = new landlord::TTrayMinimizer(&form1, form1.windowIcon(),
                                            QString::fromStdString(landlord::ApplicationTitle()));
  QObject::connect(tray, &landlord::TTrayMinimizer::AboutRequested, &form1, &landlord::TForm1::N8Click);
  QObject::connect(tray, &landlord::TTrayMinimizer::ExitRequested, &form1, &landlord::TForm1::N9Click);
  form1.MinimizeHandler = [tray](landlord::TForm1&) { tray->Minimize(); };
}

// The pages of the font files read while drawing the first windows are not needed once the texts are
// drawn (Qt keeps the glyphs), and most were mapped only because they lay next to one read.
void TrimAfterStartUp(landlord::TForm1& form1) {
  form1.StartUpDrawn = [](landlord::TForm1&) { landlord::ReleaseFontPages(); };
}

// SIGTERM, SIGINT and SIGHUP end the program as Exit does. Closing a window hidden in the
// notification area ends nothing by itself, so the event loop is then left here.
void WireExitSignals(landlord::TExitSignals& exitSignals, landlord::TForm1& form1) {
  QObject::connect(&exitSignals, &landlord::TExitSignals::ExitRequested, &form1, [&form1] {
    form1.N9Click();
    if (!form1.isVisible()) QCoreApplication::quit();
  });
}

// Empty boxes in place of every text on the table say nothing about why: the missing packages are named.
void CheckFonts() {
  constexpr int checkedPixelSize = 12;
  const QString problem =
      landlord::FontProblem({landlord::SongFont(checkedPixelSize), landlord::KaiFont(checkedPixelSize)});
  if (!problem.isEmpty()) std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const QString reason = landlord::MissingDisplayReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "landlord: %s\n", reason.toLocal8Bit().constData());
    return 1;
  }
  landlord::BeginStartWatch();
  QApplication application(argc, argv);
  landlord::EndStartWatch();
  landlord::TExitSignals exitSignals;
  CheckFonts();
  landlord::ApplyHintStyle();
  landlord::TForm1 form1;
  landlord::TForm2 form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreForm(&form2);
  WireDesktop(form1);
  WireExitSignals(exitSignals, form1);
  TrimAfterStartUp(form1);
  form1.show();
  return QApplication::exec();
}
