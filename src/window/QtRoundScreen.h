// SPDX-License-Identifier: GPL-3.0-or-later
// TQtRoundScreen: the round driver's screen on the desktop, the main window's widgets and waits.
//
// A wait for the human blocks in the event loop (processEvents with WaitForMoreEvents) until the
// driver's condition holds, so the process sleeps until the next input arrives; the landlord pauses
// are timed, a nested event loop quit by a timer. Stop ends every wait at once and makes later ones
// return without waiting, which Exit needs while the game loop is still on the stack.
#pragma once

#include <QPointer>
#include <functional>

#include "game/RoundScreen.h"

class QEventLoop;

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
  static constexpr int kLongPausePasses = 100000;

  explicit TQtRoundScreen(TForm1& form);

  void ShowPassBadge(int seat, bool visible) override;
  void ShowLandlordBadge(int seat, bool visible) override;
  void ShowNamePlates(bool visible) override;
  void ShowBidButtons(const TButtonState& take, const TButtonState& decline) override;
  void ShowPlayButton(const TButtonState& button) override;
  void SetNewGameEnabled(bool enabled) override;

  void WaitForBid(TRoundDriver& driver) override;
  void WaitForHumanTurn(TRoundDriver& driver) override;
  void Pause(int passes) override;
  void Pump() override;
  void ShowScoreTable(TScoreBook& scores) override;

  void RoundDealt(TRoundDriver& driver) override;
  void LandlordChosen(TRoundDriver& driver, int seat, bool humanAsked) override;
  void TurnStarting(TRoundDriver& driver, int seat) override;
  void PlayStarted(TRoundDriver& driver, int seat, const TCardArray& cards) override;

  // Pause lengths in milliseconds (tests use 0).
  void SetPauseLengths(int shortMs, int longMs);
  // Ends the running wait and every later one (the program is closing).
  void Stop();
  // Ends a pause under way (the game is being given up).
  void EndPause();
  bool Stopped() const { return Halted; }

  // Told of every moment, with the seat concerned (0 when none); a wait is told before it blocks.
  // Tests drive the game from here.
  std::function<void(TScreenMoment, int seat)> Observer;

 private:
  void WaitUntil(TScreenMoment moment, const std::function<bool()>& done);
  void Notify(TScreenMoment moment, int seat = 0);

  TForm1& Form;
  int ShortPause = kShortPauseMs;
  int LongPause = kLongPauseMs;
  bool Halted = false;
  QPointer<QEventLoop> PauseLoop;
};

}  // namespace landlord
