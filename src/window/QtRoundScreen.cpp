// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QtRoundScreen.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "game/RoundDriver.h"
#include "window/Form1.h"
#include "window/Form2.h"
#include "window/JetButton.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

void Reflect(TJetButton* button, const TButtonState& state) {
  if (!state.Caption.empty()) button->setText(WindowTexts::ButtonCaption(state.Caption));
  button->setEnabled(state.Enabled);
  button->setVisible(state.Visible);
  if (state.Visible) button->raise();
}

}  // namespace

TQtRoundScreen::TQtRoundScreen(TForm1& form) : Form(form) {
  AnswerTimer.setSingleShot(true);
  AnswerTimer.setInterval(0);
  QObject::connect(&AnswerTimer, &QTimer::timeout, [this] { ResumeAnswered(); });
}

// A game still paused here is being destroyed with the window: it is not resumed. A thought under way
// is stopped and waited for, since its player belongs to the window.
TQtRoundScreen::~TQtRoundScreen() {
  Halted = true;
  AnswerTimer.stop();
  AnsweredGame = {};
  EndThought();
  ThinkingGame = {};
}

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

void TQtRoundScreen::BidAsked(TRoundDriver&) {
  Notify(TScreenMoment::Bid);
}

void TQtRoundScreen::HumanTurnAsked(TRoundDriver&) {
  Notify(TScreenMoment::HumanTurn);
}

bool TQtRoundScreen::Pause(TPause pause, std::coroutine_handle<> next) {
  Notify(TScreenMoment::Pause);
  const int length = PauseLength(pause);
  if (Halted || Form.Driver().Abandoning() || length <= 0) return false;
  PausedGame.Suspend(next, std::chrono::milliseconds(length));
  return true;
}

void TQtRoundScreen::Hurry() {
  PausedGame.ResumeNow();
  ResumeAnswered();
  if (!ThinkingGame) return;
  EndThought();
  *ThoughtAnswer = TTurnChoice();
  std::exchange(ThinkingGame, {}).resume();
}

// The player thinks on a thread of its own while the event loop goes on; its answer comes back to
// this thread as a queued call, which the window drops if it is gone by then.
bool TQtRoundScreen::Think(SeatPlayer& player, const SeatView& view, TTurnChoice& answer,
                           std::coroutine_handle<> next) {
  if (Halted || Form.Driver().Abandoning()) return false;
  EndThought();
  StopThinking = false;
  player.SetStopFlag(&StopThinking);
  ThoughtAnswer = &answer;
  ThinkingGame = next;
  const unsigned thought = ++Thoughts;
  Thinker = std::thread([this, &player, view, thought] {
    const TTurnChoice choice = player.Choose(view);
    QMetaObject::invokeMethod(&Form, [this, thought, choice] { ThoughtDone(thought, choice); }, Qt::QueuedConnection);
  });
  return true;
}

void TQtRoundScreen::ThoughtDone(unsigned thought, const TTurnChoice& choice) {
  if (!ThinkingGame || thought != Thoughts) return;  // given up meanwhile
  EndThought();
  *ThoughtAnswer = choice;
  std::exchange(ThinkingGame, {}).resume();
}

// Stops the thought under way, if any, and waits for its thread.
void TQtRoundScreen::EndThought() {
  if (!Thinker.joinable()) return;
  StopThinking = true;
  Thinker.join();
}

// The command that answered returns first; the game goes on from the event loop.
void TQtRoundScreen::ResumeSoon(std::coroutine_handle<> game) {
  AnsweredGame = game;
  AnswerTimer.start();
}

void TQtRoundScreen::ResumeAnswered() {
  AnswerTimer.stop();
  if (std::coroutine_handle<> game = std::exchange(AnsweredGame, {})) game.resume();
}

// Without a score table window the game deals again, as "继续玩" would.
void TQtRoundScreen::ShowScoreTable(const TScoreBook& scores) {
  Notify(TScreenMoment::ScoreTable);
  if (Halted) return;
  if (!Form.ScoreForm()) {
    Form.Driver().AnswerScoreTable(TScoreAnswer::Continue);
    return;
  }
  Form.ScoreForm()->ShowTable(scores);
}

void TQtRoundScreen::SetPauseLengths(int shortMs, int longMs) {
  ShortPause = shortMs;
  LongPause = longMs;
}

void TQtRoundScreen::Stop() {
  Halted = true;
  Hurry();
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
