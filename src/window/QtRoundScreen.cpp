// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QtRoundScreen.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <utility>

#include "game/RoundDriver.h"
#include "window/MainWindow.h"
#include "window/ScoreDialog.h"
#include "window/PictureButton.h"
#include "window/PlayAids.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

void Reflect(PictureButton* button, const ButtonState& state) {
  if (!state.Caption.empty()) button->setText(WindowTexts::ButtonCaption(state.Caption));
  button->setEnabled(state.Enabled);
  button->setVisible(state.Visible);
  if (state.Visible) button->raise();
}

}  // namespace

QtRoundScreen::QtRoundScreen(MainWindow& window) : Window(window) {}

// A game still paused here is being destroyed with the window: it is not resumed. A thought under way
// is stopped and waited for, since its player belongs to the window.
QtRoundScreen::~QtRoundScreen() {
  Halted = true;
  EndThought();
  ThinkingGame = {};
}

void QtRoundScreen::ShowPassBadge(int seat, bool visible) {
  if (seat >= 1 && seat <= 3) Window.passBadges[seat]->setVisible(visible);
}

void QtRoundScreen::ShowLandlordBadge(int seat, bool visible) {
  Window.landlordBadges[seat]->setVisible(visible);
}

void QtRoundScreen::ShowNamePlates(bool visible) {
  for (int seat = 1; seat <= 3; ++seat)
    Window.namePlates[seat]->setVisible(visible);
}

void QtRoundScreen::ShowBidButtons(const ButtonState& take, const ButtonState& decline) {
  Reflect(Window.takeButton, take);
  Reflect(Window.declineButton, decline);
}

void QtRoundScreen::ShowPlayButton(const ButtonState& button) {
  Reflect(Window.playButton, button);
  if (Aids != nullptr) Aids->PlayButtonShown(button);
}

void QtRoundScreen::SetNewGameEnabled(bool enabled) {
  Window.newGameAction->setEnabled(enabled);
  Window.UpdateRoundActions();
  // The round's set-up is the one moment New game is disabled.
  if (Aids != nullptr && !enabled) Aids->RoundSettingUp();
}

void QtRoundScreen::BidAsked(RoundDriver& driver) {
  if (Replaying()) {
    if (Replay->AnswerBid(driver)) return;
    EndReplay();
  }
  Notify(ScreenMoment::Bid);
}

void QtRoundScreen::HumanTurnAsked(RoundDriver& driver) {
  if (Replaying()) {
    if (Replay->AnswerTurn(driver)) return;
    EndReplay();
  }
  Notify(ScreenMoment::HumanTurn);
}

bool QtRoundScreen::Pause(PauseKind pause, std::coroutine_handle<> next) {
  Notify(ScreenMoment::Pause);
  const int length = PauseLength(pause);
  if (Halted || Replaying() || Window.Driver().Abandoning() || length <= 0) return false;
  PausedGame.Suspend(next, std::chrono::milliseconds(length));
  return true;
}

void QtRoundScreen::Hurry() {
  PausedGame.ResumeNow();
  AnsweredGame.ResumeNow();
  if (!ThinkingGame) return;
  EndThought();
  *ThoughtAnswer = TurnChoice();
  std::exchange(ThinkingGame, {}).resume();
}

// The player thinks on a thread of its own while the event loop goes on; its answer comes back to
// this thread as a queued call, which the window drops if it is gone by then.
bool QtRoundScreen::Think(SeatPlayer& player, const SeatView& view, TurnChoice& answer,
                           std::coroutine_handle<> next) {
  if (Halted || Replaying() || Window.Driver().Abandoning()) return false;
  EndThought();
  StopThinking = false;
  player.SetStopFlag(&StopThinking);
  ThoughtAnswer = &answer;
  ThinkingGame = next;
  const unsigned thought = ++Thoughts;
  Thinker = std::thread([this, &player, view, thought] {
    const TurnChoice choice = player.Choose(view);
    QMetaObject::invokeMethod(&Window, [this, thought, choice] { ThoughtDone(thought, choice); }, Qt::QueuedConnection);
  });
  return true;
}

void QtRoundScreen::ThoughtDone(unsigned thought, const TurnChoice& choice) {
  if (!ThinkingGame || thought != Thoughts) return;  // given up meanwhile
  EndThought();
  *ThoughtAnswer = choice;
  std::exchange(ThinkingGame, {}).resume();
}

// Stops the thought under way, if any, and waits for its thread.
void QtRoundScreen::EndThought() {
  if (!Thinker.joinable()) return;
  StopThinking = true;
  Thinker.join();
}

// The command that answered returns first; the game goes on from the event loop.
void QtRoundScreen::ResumeSoon(std::coroutine_handle<> game) {
  AnsweredGame.Suspend(game, std::chrono::milliseconds(0));
}

// Without a score table window the game deals again, as "继续玩" would.
void QtRoundScreen::ShowScoreTable(const ScoreBook& scores) {
  if (Replaying()) {
    Replay->RoundEnded();
    EndReplay();
  }
  Notify(ScreenMoment::ScoreTable);
  if (Halted) return;
  if (!Window.ScoreWindow()) {
    Window.Driver().AnswerScoreTable(ScoreAnswer::Continue);
    return;
  }
  // The round's result may stand first; the table comes when it has gone, unless the program closed.
  const auto show = [this, &scores] {
    if (!Halted && Window.ScoreWindow()) Window.ScoreWindow()->ShowTable(scores);
  };
  if (Aids != nullptr && Aids->HoldScoreTable(show)) return;
  show();
}

void QtRoundScreen::SetPauseLengths(int shortMs, int longMs) {
  ShortPause = shortMs;
  LongPause = longMs;
}

void QtRoundScreen::Stop() {
  Halted = true;
  Hurry();
}

void QtRoundScreen::RoundDealt(RoundDriver&) {
  Notify(ScreenMoment::Dealt);
}

void QtRoundScreen::LandlordChosen(RoundDriver&, int seat, bool) {
  Notify(ScreenMoment::LandlordChosen, seat);
}

// A replayed change of computer player takes effect at the turn it was made for.
void QtRoundScreen::TurnStarting(RoundDriver& driver, int seat) {
  if (Replaying()) {
    if (const std::optional<PlayerKind> kind = Replay->KindFrom(driver.Record().Turns() + 1))
      Window.SetComputerLevel(*kind);
  }
  SeatMoving = seat;
  Notify(ScreenMoment::TurnStarting, seat);
}

void QtRoundScreen::PlayStarted(RoundDriver&, int seat, const CardTally&) {
  Notify(ScreenMoment::PlayStarted, seat);
}

void QtRoundScreen::TurnMade(RoundDriver&, int, const CardTally&) {
  SeatMoving = 0;
  if (!Replaying()) Window.RoundLogChanged();
  if (Aids != nullptr) Aids->TurnMade();
}

void QtRoundScreen::RecordChanged(RoundDriver&) {
  if (!Replaying()) Window.RecordChanged();
}

void QtRoundScreen::StartReplay(std::vector<RecordedChoice> choices, std::vector<KindChange> changes) {
  Replay.emplace(std::move(choices));
  Replay->SetKindChanges(std::move(changes));
}

// A change made after the last turn replayed (while the human was asked) was the person's last word.
void QtRoundScreen::EndReplay() {
  if (!Replay) return;
  if (Replay->Failed()) qWarning("landlord: the kept round stopped early: %s", Replay->Reason().c_str());
  if (const std::optional<PlayerKind> kind = Replay->KindFrom(std::numeric_limits<int>::max()))
    Window.SetComputerLevel(*kind);
  Replay.reset();
  Window.ReplayEnded();
}

void QtRoundScreen::Notify(ScreenMoment moment, int seat) {
  if (Aids != nullptr) Aids->Moment(moment, seat);
  if (Observer) Observer(moment, seat);
}

}  // namespace landlord
