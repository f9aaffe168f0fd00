// SPDX-License-Identifier: GPL-3.0-or-later
// TQtRoundScreen: the round driver's screen on the desktop, the main window's widgets and waits.
//
// The driver's notices reach the window's widgets and an observer; the answers come from the
// window's commands. A pause suspends the game and a timer resumes it; while held (a dialog is in
// front of the table) a pause that is over stays suspended until the hold ends. Stop ends the pause
// under way at once and makes later ones return without waiting, which Exit needs.
#pragma once

#include <QTimer>
#include <atomic>
#include <coroutine>
#include <functional>
#include <thread>

#include "game/RoundScreen.h"
#include "graphics/TimedResume.h"
#include "seats/TurnChoice.h"

namespace landlord {

class TForm1;

// What an observer of the screen is told about: the waits as they begin, and the driver's notices.
enum class TScreenMoment {
  Dealt,
  Bid,
  LandlordChosen,
  Pause,
  TurnStarting,
  PlayStarted,
  HumanTurn,
  ScoreTable
};

class TQtRoundScreen final : public TRoundScreen {
 public:
  // The pauses while the kept cards are shown: after each card, and the longer one after the third.
  static constexpr int kShortPauseMs = 300;
  static constexpr int kLongPauseMs = 600;

  explicit TQtRoundScreen(TForm1& form);
  ~TQtRoundScreen() override;
  TQtRoundScreen(const TQtRoundScreen&) = delete;
  TQtRoundScreen& operator=(const TQtRoundScreen&) = delete;

  void ShowPassBadge(int seat, bool visible) override;
  void ShowLandlordBadge(int seat, bool visible) override;
  void ShowNamePlates(bool visible) override;
  void ShowBidButtons(const TButtonState& take, const TButtonState& decline) override;
  void ShowPlayButton(const TButtonState& button) override;
  void SetNewGameEnabled(bool enabled) override;

  void BidAsked(TRoundDriver& driver) override;
  void HumanTurnAsked(TRoundDriver& driver) override;
  bool Pause(TPause pause, std::coroutine_handle<> next) override;
  void Hurry() override;
  void ResumeSoon(std::coroutine_handle<> game) override;
  bool Think(SeatPlayer& player, const SeatView& view, TTurnChoice& answer, std::coroutine_handle<> next) override;
  bool Thinking() const { return static_cast<bool>(ThinkingGame); }
  void ShowScoreTable(const TScoreBook& scores) override;

  void RoundDealt(TRoundDriver& driver) override;
  void LandlordChosen(TRoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(TRoundDriver& driver, int seat) override;
  void PlayStarted(TRoundDriver& driver, int seat, const TCardArray& cards) override;

  // Pause lengths in milliseconds (tests use 0).
  void SetPauseLengths(int shortMs, int longMs);
  int PauseLength(TPause pause) const { return pause == TPause::Landlord ? LongPause : ShortPause; }
  // Ends the running pause and every later one (the program is closing).
  void Stop();
  bool Stopped() const { return Halted; }
  // Holds a pause that is over until the hold ends (nested holds count).
  void Hold(bool hold) { PausedGame.Hold(hold); }
  bool Pausing() const { return PausedGame.Waiting(); }
  // The length of the pause under way in milliseconds; 0 when none is.
  int PauseUnderWay() const { return static_cast<int>(PausedGame.WaitUnderWay().count()); }

  // Told of every moment, with the seat concerned (0 when none); a pause is told before it begins.
  // Tests drive the game from here.
  std::function<void(TScreenMoment, int seat)> Observer;

 private:
  void Notify(TScreenMoment moment, int seat = 0);
  void ResumeAnswered();
  void ThoughtDone(unsigned thought, const TTurnChoice& choice);
  void EndThought();

  TForm1& Form;
  int ShortPause = kShortPauseMs;
  int LongPause = kLongPauseMs;
  bool Halted = false;
  TimedResume PausedGame;
  QTimer AnswerTimer;  // resumes an answered game from the event loop
  std::coroutine_handle<> AnsweredGame;
  // A computer player thinking on a thread of its own; the game waits for its answer.
  std::thread Thinker;
  std::atomic<bool> StopThinking{false};
  TTurnChoice* ThoughtAnswer = nullptr;
  std::coroutine_handle<> ThinkingGame;
  unsigned Thoughts = 0;  // the number of the thought under way: a late answer of an earlier one is dropped
};

}  // namespace landlord
