// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the main window, then the score table window, then the event loop. It reads no
// command line; a game starts with New game (F2).
#include <QApplication>

#include "desktop/FirstRun.h"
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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  landlord::ApplyHintStyle();
  landlord::TForm1 form1;
  landlord::TForm2 form2(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &form1);
  form1.SetScoreForm(&form2);
  WireDesktop(form1);
  TrimAfterStartUp(form1);
  form1.show();
  return QApplication::exec();
}
