// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "graphics/DeckDisplay.h"
#include "graphics/Fonts.h"
#include "graphics/PictureNames.h"
#include "graphics/ProgramIcon.h"
#include "graphics/QtCardStage.h"
#include "graphics/TableView.h"
#include "window/AboutDialog.h"
#include "window/DisplayTexts.h"
#include "window/GameStateFile.h"
#include "window/HelpWindow.h"
#include "window/LazyPicture.h"
#include "window/NewGameConfirm.h"
#include "window/PictureButton.h"
#include "window/PlayAids.h"
#include "window/QtRoundScreen.h"
#include "window/ScoreDialog.h"
#include "window/ScreenCentring.h"
#include "window/WindowManagerHints.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"
#include "window/WindowZoom.h"

namespace landlord {

namespace {

constexpr int kFontPixelSize = 12;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(SongFont(kFontPixelSize));
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  CreateTable(client);
  CreateButtons(client);
  CreateStatusBar(client);
  CreateMenu();
  CreateScreen();
  CreateWidgets();
  playAids = new PlayAids(*this);
  playAids->AddSettings(*settingsMenu);
  newGameConfirm = new NewGameConfirm(*this);
  newGameConfirm->AddSetting(*settingsMenu);
  RoundScreen->Aids = playAids;
  qApp->installEventFilter(this);
  setFixedSize(sizeHint());
  windowZoom = new WindowZoom(*this);
  windowZoom->AddSetting(*settingsMenu);
  ScreenCentring::Install(*this);
  OfferOnly(*this, FrameAction::Move | FrameAction::Minimize | FrameAction::Close);
  // Last: an icon prepared on a thread has had the rest of the window's making to be drawn.
  setWindowIcon(ProgramIcon());
}

// The driver goes before the table it plays on, and the card sprites before the cards they show;
// the view with its stage goes last, with the widgets.
MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  GameDriver.reset();
  RoundScreen.reset();
  if (DeckView) DeckView->FreeCards();
  DeckView.reset();
  GameTable.reset();
}

// 1. Unscramble the texts (the driver takes the reveal keys when it is made). 2. The caption.
// 3. The status panels (panel 2 stays empty). The seats, the deck and the button pictures are set up
// by CreateGame and CreateButtons. The application title is not given to Qt as the application's
// display name: on X11 Qt would append it to every window's caption.
void MainWindow::CreateWidgets() {
  DecodeDisplayTexts();
  const ProgramTexts& texts = DisplayTexts();
  setWindowTitle(Text(texts.CaptionText));
  Level.SetKind(ComputerLevel::Remembered(QString::fromStdString(texts.RegKeyPath)));
  levelActions[static_cast<int>(Level.Kind())]->setChecked(true);
  statusPanels[0]->setText(Text(texts.VersionText));
  statusPanels[1]->setText(Text(texts.StatusText));
  statusPanels[3]->setText(WindowTexts::CreditLine());
}

// The seats are named once the first about window has been closed.
void MainWindow::FirstActivation() {
  if (Activated) return;
  Activated = true;
  if (FirstRunCheck) FirstRunCheck(*this);
  OpenAboutDialog();
  if (!aboutDialog) {
    ShowSeatNames();
    return;
  }
  connect(aboutDialog.data(), &QDialog::finished, this, &MainWindow::ShowSeatNames, Qt::SingleShotConnection);
}

void MainWindow::DrawHiddenPictures() {
  for (LazyPicture* picture : findChildren<LazyPicture*>())
    picture->Draw();
}

void MainWindow::ShowSeatNames() {
  for (int seat = 1; seat <= 3; ++seat)
    namePlates[seat]->setText(WindowTexts::SeatName(seat));
  if (GameCreated()) NameSeats();
  OfferResume();
}

void MainWindow::NameSeats() {
  for (int seat = 1; seat <= 3; ++seat)
    GameDriver->SetSeatName(seat, WindowTexts::SeatName(seat).toStdString());
}

// The score table's answer goes to the driver, which acts on it only after a round.
void MainWindow::SetScoreWindow(ScoreDialog* dialog) {
  scoreDialog = dialog;
  if (dialog == nullptr) return;
  connect(dialog, &QDialog::finished, this, [this](int result) {
    if (GameCreated()) GameDriver->AnswerScoreTable(static_cast<ScoreAnswer>(result));
  });
}

// A dialog shown from the menu stands in front of the table: the game waits at its next step until
// the dialog is closed, as it would for a person reading it.
void MainWindow::HoldGameWhile(QDialog& dialog) {
  Stage().Hold(true);
  RoundScreen->Hold(true);
  connect(
      &dialog, &QDialog::finished, this,
      [this] {
        Stage().Hold(false);
        RoundScreen->Hold(false);
      },
      Qt::SingleShotConnection);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  const bool firstShown = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
  if (firstShown && ActivateOnShow && !Activated && !ActivationQueued) {
    ActivationQueued = true;
    QMetaObject::invokeMethod(this, &MainWindow::FirstActivation, Qt::QueuedConnection);
  }
  return handled;
}

// The window previews every key typed in any of its widgets, as the reveal sequences need. A key goes
// first to the focus widget (the window itself when none has the focus) and then, unhandled, up
// through its parents; only that first delivery is counted.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  WatchStartUpDrawing(watched, event);
  if (event->type() == QEvent::KeyPress &&
      playAids->ScoreTableKey(watched, static_cast<QKeyEvent*>(event)->key()))
    return true;
  QWidget* firstReceiver = focusWidget() ? focusWidget() : this;
  if (event->type() == QEvent::KeyPress && watched == firstReceiver) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    for (QChar c : typed)
      if (c.unicode() < 0x80 && c.isPrint()) Driver().KeyTyped(static_cast<char>(c.unicode()));
    if (playAids->KeyPressed(static_cast<QKeyEvent*>(event)->key())) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The about window paints as a whole, children after it; the queued call runs once that is done.
void MainWindow::WatchStartUpDrawing(QObject* watched, const QEvent* event) {
  if (StartUpDrawnQueued || event->type() != QEvent::Paint || !aboutDialog || watched != aboutDialog.data())
    return;
  StartUpDrawnQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (StartUpDrawn) StartUpDrawn(*this);
      },
      Qt::QueuedConnection);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && MinimizeHandler) MinimizeHandler(*this);
}

void MainWindow::TableDoubleClicked() {
  if (MinimizeHandler)
    MinimizeHandler(*this);
  else
    showMinimized();
}

// The change takes effect from the next computer decision; the choice is remembered.
void MainWindow::SetComputerLevel(PlayerKind kind) {
  Level.SetKind(kind);
  levelActions[static_cast<int>(kind)]->setChecked(true);
  if (GameCreated()) Level.Apply(*GameDriver);
  NoteKindChange(kind);
  if (!DisplayTexts().RegKeyPath.empty())
    ComputerLevel::Remember(QString::fromStdString(DisplayTexts().RegKeyPath), kind);
}

void MainWindow::ToggleTitle() {
  tableView->SetDisplayFontPicture(titleAction->isChecked());
}

void MainWindow::ShowAbout() {
  OpenAboutDialog();
}

// Not modal: the game goes on beside it.
void MainWindow::ShowHelp() {
  if (ExitRequested) return;
  if (helpWindow == nullptr) helpWindow = new HelpWindow(this);
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
}

// The about window is modal to the main window (the notification area's menu stays usable) and
// deletes itself when closed; one is open at a time.
void MainWindow::OpenAboutDialog() {
  if (ExitRequested || aboutDialog) return;
  auto* dialog = new AboutDialog(WindowPicture(kAboutLogoPicture), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  aboutDialog = dialog;
  ScreenCentring::Install(*dialog);
  OfferOnly(*dialog, FrameAction::Move | FrameAction::Close);
  HoldGameWhile(*dialog);
  dialog->show();
}

// During a round (not at its score table) New game first asks, unless switched off; the game waits
// at its next step while the question is open.
void MainWindow::NewGame() {
  if (!newGameAction->isEnabled() || ExitRequested) return;
  const bool roundUnderWay = GameCreated() && GameDriver->LoopRunning() && !GameDriver->Round().RoundOver;
  if (roundUnderWay && newGameConfirm->Asking()) {
    if (newGameConfirm->Question() != nullptr) return;
    HoldGameWhile(*newGameConfirm->Ask([this] {
      if (!ExitRequested && newGameAction->isEnabled()) Driver().NewGame();
    }));
    return;
  }
  Driver().NewGame();
}

void MainWindow::ShowScores() {
  if (ExitRequested) return;
  const bool showing =
      scoreDialog != nullptr && !scoreDialog->isVisible() && Driver().Scores().RecordCount() > 0;
  Driver().ShowScores();
  if (showing && scoreDialog->isVisible()) HoldGameWhile(*scoreDialog);
}

// Exit: the driver gives up the game, every wait and slide stops, open dialogs close, and then the
// window closes, which ends the program once the game loop has unwound.
void MainWindow::Exit() {
  GiveUpEverything();
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  GiveUpEverything();
  event->accept();
}

void MainWindow::GiveUpEverything() {
  if (ExitRequested) return;
  ExitRequested = true;
  if (GameCreated()) GameDriver->Exit();
  Stage().Stop();
  RoundScreen->Stop();
  if (aboutDialog) aboutDialog->reject();
  newGameConfirm->Abandon();
  if (scoreDialog) scoreDialog->Abandon();
}

}  // namespace landlord
