// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the command line (help, version and mistakes answered before any display is needed),
// the checks of the start, the main window, then the score table window, then the event loop. A game
// starts with New game (F2).
#include <QApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "desktop/ExitSignals.h"
#include "desktop/FirstRun.h"
#include "desktop/Language.h"
#include "desktop/StartChecks.h"
#include "desktop/TrayMinimizer.h"
#include "graphics/FontPages.h"
#include "graphics/Fonts.h"
#include "graphics/ProgramIcon.h"
#include "window/DisplayTexts.h"
#include "window/GameStateFile.h"
#include "window/LanguageMenu.h"
#include "window/MainWindow.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"

namespace {

// Empty boxes in place of every text on the table say nothing about why: the missing packages are named.
// The check waits for the first activation, after the first window is up: it loads a face that
// window does not show, and its warning still comes before anything else of the start.
void CheckFonts() {
  constexpr int checkedPixelSize = 12;
  const QString problem =
      landlord::FontProblem({landlord::SongFont(checkedPixelSize), landlord::KaiFont(checkedPixelSize)});
  if (!problem.isEmpty()) std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
}

// The font check and the first-run launcher and marker at the first activation; minimizing into the
// notification area.
void WireDesktop(landlord::MainWindow& mainWindow) {
  mainWindow.FirstRunCheck = [](landlord::MainWindow& window) {
    CheckFonts();
    const landlord::ProgramTexts& texts = landlord::DisplayTexts();
    landlord::RunFirstRunCheck(
        {QString::fromStdString(texts.CaptionText), QString::fromStdString(texts.VersionText),
         QString::fromStdString(texts.RegKeyPath)},
        window.windowIcon());
  };
  auto* tray = new landlord::TrayMinimizer(&mainWindow, mainWindow.windowIcon(),
                                           QString::fromStdString(landlord::ApplicationTitle()));
  QObject::connect(tray, &landlord::TrayMinimizer::AboutRequested, &mainWindow,
                   &landlord::MainWindow::ShowAbout);
  QObject::connect(tray, &landlord::TrayMinimizer::ExitRequested, &mainWindow, &landlord::MainWindow::Exit);
  mainWindow.MinimizeHandler = [tray](landlord::MainWindow&) { tray->Minimize(); };
}

// The pages of the font files read while drawing the first windows are not needed once the texts are
// drawn (Qt keeps the glyphs), and most were mapped only because they lay next to one read. The
// badges, hidden until a round, are drawn first, so that the pages their lettering reads go too.
void TrimAfterStartUp(landlord::MainWindow& mainWindow) {
  mainWindow.StartUpDrawn = [](landlord::MainWindow& window) {
    window.DrawHiddenPictures();
    landlord::ReleaseFontPages();
  };
}

// SIGTERM, SIGINT and SIGHUP end the program as Exit does. Closing a window hidden in the
// notification area ends nothing by itself, so the event loop is then left here.
void WireExitSignals(landlord::ExitSignals& exitSignals, landlord::MainWindow& mainWindow) {
  QObject::connect(&exitSignals, &landlord::ExitSignals::ExitRequested, &mainWindow, [&mainWindow] {
    mainWindow.Exit();
    if (!mainWindow.isVisible()) QCoreApplication::quit();
  });
}

// The windows' language: the one chosen in the menu, else the desktop's locale's. The choice is
// read before any window is made, since the windows are built in one language.
QString InstallLanguage() {
  const QString choice = landlord::StoredLanguageChoice();
  const landlord::Language language = landlord::ChosenLanguage(choice, landlord::ProcessEnvironment);
  if (!landlord::InstallTranslations(language))
    std::fprintf(stderr, "landlord: the English translation could not be loaded; the windows stay Chinese\n");
  return choice;
}

void WireLanguageMenu(landlord::MainWindow& mainWindow, const QString& choice) {
  const landlord::LanguageMenuChoices choices{QString(), QString::fromLatin1(landlord::kChineseChoice),
                                              QString::fromLatin1(landlord::kEnglishChoice)};
  landlord::AddLanguageMenu(*mainWindow.settingsMenu, choices, choice, &landlord::StoreLanguageChoice);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> answered = landlord::AnswerCommandLine(argc, argv)) return *answered;
  if (const QString reason = landlord::MissingDisplayReason(); !reason.isEmpty()) {
    std::fprintf(stderr, "landlord: %s\n", reason.toLocal8Bit().constData());
    return 1;
  }
  landlord::BeginStartWatch();
  QApplication application(argc, argv);
  landlord::EndStartWatch();
  landlord::PrepareProgramIcon();
  landlord::ExitSignals exitSignals;
  landlord::ApplyHintStyle();
  const QString languageChoice = InstallLanguage();
  landlord::MainWindow mainWindow;
  landlord::ScoreDialog scoreDialog(landlord::ButtonUpPicture(), landlord::ButtonDownPicture(), &mainWindow);
  mainWindow.SetScoreWindow(&scoreDialog);
  mainWindow.SetStateFile(landlord::GameStateFile::DefaultPath());
  WireDesktop(mainWindow);
  WireLanguageMenu(mainWindow, languageChoice);
  WireExitSignals(exitSignals, mainWindow);
  TrimAfterStartUp(mainWindow);
  mainWindow.show();
  return QApplication::exec();
}
