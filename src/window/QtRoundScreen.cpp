// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QtRoundScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "game/RoundDriver.h"
#include "window/Form1.h"
#include "window/Form2.h"
#include "window/JetButton.h"

namespace landlord {

namespace {

void Reflect(TJetButton* button, const TButtonState& state) {
  if (!state.Caption.empty()) button->setText(QString::fromStdString(state.Caption));
  button->setEnabled(state.Enabled);
  button->setVisible(state.Visible);
  if (state.Visible) button->raise();
}

}  // namespace

TQtRoundScreen::TQtRoundScreen(TForm1& form) : Form(form) {}

void TQtRoundScreen::ShowPassBadge(int seat, bool visible) {
  if (seat == 1) Form.Image6->setVisible(visible);
  if (seat == 2) Form.Image5->setVisible(visible);
}

void TQtRoundScreen::ShowLandlordBadge(int seat, bool visible) {
  Form.Badges[seat]->setVisible(visible);
}

void TQtRoundScreen::ShowNamePlates(bool visible) {
  for (int seat = 1; seat <= 3; ++seat)
    Form.NamePlates[seat]->setVisible(visible);
}

void TQtRoundScreen::ShowBidButtons(const TButtonState& take, const TButtonState& decline) {
  Reflect(Form.Button6, take);
  Reflect(Form.Button7, decline);
}

void TQtRoundScreen::ShowPlayButton(const TButtonState& button) {
  Reflect(Form.Button1, button);
}

void TQtRoundScreen::SetNewGameEnabled(bool enabled) {
  Form.N1->setEnabled(enabled);
}

void TQtRoundScreen::WaitForBid(TRoundDriver& driver) {
  WaitUntil(TScreenMoment::Bid,
            [&driver] { return driver.LandDecided || driver.RoundOver || driver.Abandoning(); });
}

void TQtRoundScreen::WaitForHumanTurn(TRoundDriver& driver) {
  WaitUntil(TScreenMoment::HumanTurn, [&driver] { return !driver.HumanTurn || driver.Abandoning(); });
}

// Blocks in the event loop: each pass sleeps until an event arrives, handles what is pending, and
// looks at the condition again.
void TQtRoundScreen::WaitUntil(TScreenMoment moment, const std::function<bool()>& done) {
  Notify(moment);
  while (!Halted && !done())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TQtRoundScreen::Pause(int passes) {
  Notify(TScreenMoment::Pause);
  const int length = passes >= kLongPausePasses ? LongPause : ShortPause;
  if (Halted || Form.Driver().Abandoning() || length <= 0) {
    Pump();
    return;
  }
  QEventLoop loop;
  PauseLoop = &loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  loop.exec();
}

void TQtRoundScreen::Pump() {
  QCoreApplication::processEvents();
}

void TQtRoundScreen::ShowScoreTable(TScoreBook& scores) {
  Notify(TScreenMoment::ScoreTable);
  if (Halted || !Form.ScoreForm()) return;
  Form.ScoreForm()->ShowTable(scores);
}

void TQtRoundScreen::SetPauseLengths(int shortMs, int longMs) {
  ShortPause = shortMs;
  LongPause = longMs;
}

void TQtRoundScreen::Stop() {
  Halted = true;
  EndPause();
}

void TQtRoundScreen::EndPause() {
  if (PauseLoop) PauseLoop->quit();
}

void TQtRoundScreen::RoundDealt(TRoundDriver&) {
  Notify(TScreenMoment::Dealt);
}

void TQtRoundScreen::LandlordChosen(TRoundDriver&, int seat, bool) {
  Notify(TScreenMoment::LandlordChosen, seat);
}

void TQtRoundScreen::TurnStarting(TRoundDriver&, int seat) {
  Notify(TScreenMoment::TurnStarting, seat);
}

void TQtRoundScreen::PlayStarted(TRoundDriver&, int seat, const TCardArray&) {
  Notify(TScreenMoment::PlayStarted, seat);
}

void TQtRoundScreen::Notify(TScreenMoment moment, int seat) {
  if (Observer) Observer(moment, seat);
}

}  // namespace landlord
