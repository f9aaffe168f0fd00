// SPDX-License-Identifier: GPL-3.0-or-later
// QtRoundScreen: the round driver's screen on the desktop, the main window's widgets and waits.
//
// The driver's notices reach the window's widgets and an observer; the answers come from the
// window's commands. A pause suspends the game and a timer resumes it; while held (a dialog is in
// front of the table) a pause that is over stays suspended until the hold ends. Stop ends the pause
// under way at once and makes later ones return without waiting, which Exit needs.
#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "game/RoundReplay.h"
#include "game/RoundScreen.h"
#include "graphics/TimedResume.h"
#include "seats/TurnChoice.h"

namespace landlord {

class MainWindow;
class PlayAids;

// What an observer of the screen is told about: the waits as they begin, and the driver's notices.
enum class ScreenMoment {
  Dealt,
  Bid,
  LandlordChosen,
  Pause,
  TurnStarting,
  PlayStarted,
  HumanTurn,
  ScoreTable
};

class QtRoundScreen final : public RoundScreen {
 public:
  // The pauses while the kept cards are shown: after each card, and the longer one after the third.
  static constexpr int kShortPauseMs = 300;
  static constexpr int kLongPauseMs = 600;

  explicit QtRoundScreen(MainWindow& window);
  ~QtRoundScreen() override;
  QtRoundScreen(const QtRoundScreen&) = delete;
  QtRoundScreen& operator=(const QtRoundScreen&) = delete;

  void ShowPassBadge(int seat, bool visible) override;
  void ShowLandlordBadge(int seat, bool visible) override;
  void ShowNamePlates(bool visible) override;
  void ShowBidButtons(const ButtonState& take, const ButtonState& decline) override;
  void ShowPlayButton(const ButtonState& button) override;
  void SetNewGameEnabled(bool enabled) override;

  void BidAsked(RoundDriver& driver) override;
  void HumanTurnAsked(RoundDriver& driver) override;
  bool Pause(PauseKind pause, std::coroutine_handle<> next) override;
  void Hurry() override;
  void ResumeSoon(std::coroutine_handle<> game) override;
  bool Think(SeatPlayer& player, const SeatView& view, TurnChoice& answer, std::coroutine_handle<> next) override;
  bool Thinking() const { return static_cast<bool>(ThinkingGame); }
  void ShowScoreTable(const ScoreBook& scores) override;

  void RoundDealt(RoundDriver& driver) override;
  void LandlordChosen(RoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(RoundDriver& driver, int seat) override;
  void PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) override;
  void TurnMade(RoundDriver& driver, int seat, const CardTally& play) override;
  void RecordChanged(RoundDriver& driver) override;

  // A kept round played again: the human's questions are answered from Choices, and nothing waits
  // (no pause, the computers think here) until the first question the record does not answer.
  void StartReplay(std::vector<RecordedChoice> choices, std::vector<KindChange> changes);
  void EndReplay();
  bool Replaying() const { return Replay.has_value(); }
  // The seat whose turn has started and not ended; 0 between turns.
  int TurnUnderWay() const { return SeatMoving; }

  // Pause lengths in milliseconds (tests use 0).
  void SetPauseLengths(int shortMs, int longMs);
  int PauseLength(PauseKind pause) const {
    if (pause == PauseKind::AfterPlay) return AfterPlayPause;
    return pause == PauseKind::Landlord ? LongPause : ShortPause;
  }
  // The pause after a computer's play (the slow pace); 0 for none, as by default.
  void SetAfterPlayPause(int ms) { AfterPlayPause = ms; }
  bool PausesAfterPlay() const override { return AfterPlayPause > 0; }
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
  std::function<void(ScreenMoment, int seat)> Observer;
  // The window's play aids, told of the same moments and of the play button; null until made.
  PlayAids* Aids = nullptr;

 private:
  void Notify(ScreenMoment moment, int seat = 0);
  void ThoughtDone(unsigned thought, const TurnChoice& choice);
  void EndThought();

  MainWindow& Window;
  int ShortPause = kShortPauseMs;
  int LongPause = kLongPauseMs;
  int AfterPlayPause = 0;
  bool Halted = false;
  TimedResume PausedGame;
  TimedResume AnsweredGame;  // resumed from the event loop once the answering command has returned
  std::optional<ChoiceReplay> Replay;
  int SeatMoving = 0;
  // A computer player thinking on a thread of its own; the game waits for its answer.
  std::thread Thinker;
  std::atomic<bool> StopThinking{false};
  TurnChoice* ThoughtAnswer = nullptr;
  std::coroutine_handle<> ThinkingGame;
  unsigned Thoughts = 0;  // the number of the thought under way: a late answer of an earlier one is dropped
};

}  // namespace landlord
