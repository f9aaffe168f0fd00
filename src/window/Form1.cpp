// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include "game/RoundDriver.h"
#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "game/Table.h"
#include "graphics/DeckDisplay.h"
#include "graphics/Fonts.h"
#include "graphics/PictureNames.h"
#include "graphics/ProgramIcon.h"
#include "graphics/QtCardStage.h"
#include "graphics/TableView.h"
#include "window/AboutForm.h"
#include "window/DisplayTexts.h"
#include "window/Form2.h"
#include "window/JetButton.h"
#include "window/QtRoundScreen.h"
#include "window/ScreenCentring.h"
#include "window/WindowManagerHints.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

constexpr int kFontPixelSize = 12;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(SongFont(kFontPixelSize));
  setWindowIcon(ProgramIcon());
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  CreateTable(client);
  CreateButtons(client);
  CreateStatusBar(client);
  CreateMenu();
  CreateScreen();
  FormCreate();
  qApp->installEventFilter(this);
  setFixedSize(sizeHint());
  ScreenCentring::Install(*this);
  OfferOnly(*this, FrameAction::Move | FrameAction::Minimize | FrameAction::Close);
}

// The driver goes before the table it plays on, and the card sprites before the cards they show;
// the view with its stage goes last, with the widgets.
TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  RoundDriver.reset();
  RoundScreen.reset();
  if (DeckDisplay) DeckDisplay->FreeCards();
  DeckDisplay.reset();
  GameTable.reset();
}

// 1. Unscramble the texts (the driver takes the reveal keys when it is made). 2. The caption.
// 3. The status panels (panel 2 stays empty). The seats, the deck and the button pictures are set up
// by CreateGame and CreateButtons. The application title is not given to Qt as the application's
// display name: on X11 Qt would append it to every window's caption.
void TForm1::FormCreate() {
  DecodeDisplayTexts();
  const TDisplayTexts& texts = DisplayTexts();
  setWindowTitle(Text(texts.CaptionText));
  Level.SetKind(ComputerLevel::Remembered(QString::fromStdString(texts.RegKeyPath)));
  levelActions[static_cast<int>(Level.Kind())]->setChecked(true);
  StatusPanels[0]->setText(Text(texts.VersionText));
  StatusPanels[1]->setText(Text(texts.StatusText));
  StatusPanels[3]->setText(WindowTexts::CreditLine());
}

// The seats are named once the first about window has been closed.
void TForm1::FormActivate() {
  if (Activated) return;
  Activated = true;
  if (FirstRunCheck) FirstRunCheck(*this);
  DisplayAboutForm();
  if (!AboutForm) {
    ShowSeatNames();
    return;
  }
  connect(AboutForm.data(), &QDialog::finished, this, &TForm1::ShowSeatNames, Qt::SingleShotConnection);
}

void TForm1::ShowSeatNames() {
  for (int seat = 1; seat <= 3; ++seat)
    NamePlates[seat]->setText(WindowTexts::SeatName(seat));
  if (GameCreated()) NameSeats();
}

void TForm1::NameSeats() {
  for (int seat = 1; seat <= 3; ++seat)
    RoundDriver->SeatNames[seat] = WindowTexts::SeatName(seat).toStdString();
}

// The score table's answer goes to the driver, which acts on it only after a round.
void TForm1::SetScoreForm(TForm2* form) {
  Form2 = form;
  if (form == nullptr) return;
  connect(form, &QDialog::finished, this, [this](int result) {
    if (GameCreated()) RoundDriver->AnswerScoreTable(static_cast<TScoreAnswer>(result));
  });
}

// A dialog shown from the menu stands in front of the table: the game waits at its next step until
// the dialog is closed, as it would for a person reading it.
void TForm1::HoldGameWhile(QDialog& dialog) {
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

bool TForm1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  const bool firstShown = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
  if (firstShown && ActivateOnShow && !Activated && !ActivationQueued) {
    ActivationQueued = true;
    QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
  }
  return handled;
}

// The form previews every key typed in any of its widgets, as the reveal sequences need. A key goes
// first to the focus widget (the window itself when none has the focus) and then, unhandled, up
// through its parents; only that first delivery is counted.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  WatchStartUpDrawing(watched, event);
  QWidget* firstReceiver = focusWidget() ? focusWidget() : this;
  if (event->type() == QEvent::KeyPress && watched == firstReceiver) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    for (QChar c : typed)
      if (c.unicode() < 0x80 && c.isPrint()) Driver().FormKeyPress(static_cast<char>(c.unicode()));
  }
  return QMainWindow::eventFilter(watched, event);
}

// The about window paints as a whole, children after it; the queued call runs once that is done.
void TForm1::WatchStartUpDrawing(QObject* watched, const QEvent* event) {
  if (StartUpDrawnQueued || event->type() != QEvent::Paint || !AboutForm || watched != AboutForm.data())
    return;
  StartUpDrawnQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (StartUpDrawn) StartUpDrawn(*this);
      },
      Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && MinimizeHandler) MinimizeHandler(*this);
}

void TForm1::AMHWallPaperBMP1DblClick() {
  if (MinimizeHandler)
    MinimizeHandler(*this);
  else
    showMinimized();
}

// The change takes effect from the next computer decision; the choice is remembered.
void TForm1::SetComputerLevel(PlayerKind kind) {
  Level.SetKind(kind);
  levelActions[static_cast<int>(kind)]->setChecked(true);
  if (GameCreated()) Level.Apply(*RoundDriver);
  if (!DisplayTexts().RegKeyPath.empty())
    ComputerLevel::Remember(QString::fromStdString(DisplayTexts().RegKeyPath), kind);
}

void TForm1::N13Click() {
  AMHWallPaperBMP1->SetDisplayFontPicture(N13->isChecked());
}

void TForm1::N8Click() {
  DisplayAboutForm();
}

// The about window is modal to the main window (the notification area's menu stays usable) and
// deletes itself when closed; one is open at a time.
void TForm1::DisplayAboutForm() {
  if (ExitRequested || AboutForm) return;
  auto* form = new TAboutForm(WindowPicture(kAboutLogoPicture), this);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->setWindowModality(Qt::WindowModal);
  AboutForm = form;
  ScreenCentring::Install(*form);
  OfferOnly(*form, FrameAction::Move | FrameAction::Close);
  HoldGameWhile(*form);
  form->show();
}

void TForm1::SpeedButton1Click() {
  if (!N1->isEnabled() || ExitRequested) return;
  Driver().SpeedButton1Click();
}

void TForm1::SpeedButton6Click() {
  if (ExitRequested) return;
  const bool showing = Form2 != nullptr && !Form2->isVisible() && Driver().Scores().RecordCount() > 0;
  Driver().SpeedButton6Click();
  if (showing && Form2->isVisible()) HoldGameWhile(*Form2);
}

// Exit: the driver gives up the game, every wait and slide stops, open dialogs close, and then the
// window closes, which ends the program once the game loop has unwound.
void TForm1::N9Click() {
  GiveUpEverything();
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  GiveUpEverything();
  event->accept();
}

void TForm1::GiveUpEverything() {
  if (ExitRequested) return;
  ExitRequested = true;
  if (GameCreated()) RoundDriver->N9Click();
  Stage().Stop();
  RoundScreen->Stop();
  if (AboutForm) AboutForm->reject();
  if (Form2) Form2->Abandon();
}

}  // namespace landlord
