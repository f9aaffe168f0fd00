// SPDX-License-Identifier: GPL-3.0-or-later
// What the round driver needs from a screen: the widgets it shows, hides and captions, the waits for
// the human, the pauses, and the score table's answer.
//
// The driver decides everything; the screen only reflects its decisions and blocks where the driver
// waits. On the desktop a wait runs the event loop until the driver's flag changes, so input, menus
// and other windows keep working while the game is suspended. Headless, the screen answers for the
// human at once (landlord-sim lets the computer player move for seat 3).
#pragma once

#include <string>

namespace landlord {

class TRoundDriver;
class TScoreBook;
class TCardArray;

// Texts of the play button.
inline constexpr const char* kPlayCaption = "出牌";
inline constexpr const char* kPassCaption = "Pass";

struct TButtonState {
  bool Visible = false;
  bool Enabled = true;
  std::string Caption;
};

class TRoundScreen {
 public:
  virtual ~TRoundScreen() = default;

  // Widgets. Seats are 1..3.
  virtual void ShowPassBadge(int seat, bool visible) = 0;  // seats 1 and 2 only
  virtual void ShowLandlordBadge(int seat, bool visible) = 0;
  virtual void ShowNamePlates(bool visible) = 0;
  virtual void ShowBidButtons(const TButtonState& take, const TButtonState& decline) = 0;  // "当地主", "不当"
  virtual void ShowPlayButton(const TButtonState& button) = 0;  // "出牌" or "Pass"
  virtual void SetNewGameEnabled(bool enabled) = 0;

  // Waits: each returns once the driver's condition holds (the human bid, the human played or passed,
  // or the game is being abandoned: driver.Abandoning()). The driver calls a wait again while its
  // condition does not hold yet, so a wait may also return after handling some input.
  virtual void WaitForBid(TRoundDriver& driver) = 0;
  virtual void WaitForHumanTurn(TRoundDriver& driver) = 0;
  // A pause while the kept cards are shown, in passes of the message pump (50,000 or 100,000). It
  // should end early once the driver is abandoning; the driver makes no further pause then.
  virtual void Pause(int passes) = 0;
  // Let pending input and repaints run once.
  virtual void Pump() = 0;
  // Shows the score table modally after a round; returns when it is closed.
  virtual void ShowScoreTable(TScoreBook& scores) = 0;

  // Notices for observers (traces, tests); a screen may ignore them.
  // The 51 cards and the three kept cards are dealt (the human's hand is arranged).
  virtual void RoundDealt(TRoundDriver&) {}
  virtual void LandlordChosen(TRoundDriver&, int /*seat*/, bool /*humanAsked*/) {}
  // A seat is about to move; TablePlay is the play it must beat (empty when it leads).
  virtual void TurnStarting(TRoundDriver&, int /*seat*/) {}
  // A seat announced a play (OnStartPopCard), before any card left its hand.
  virtual void PlayStarted(TRoundDriver&, int /*seat*/, const TCardArray& /*cards*/) {}
  // A seat has moved. TablePlay is still the play it had to beat; the cards that left the hand are
  // in Play (empty for a pass).
  virtual void TurnMade(TRoundDriver&, int /*seat*/, const TCardArray& /*play; empty for a pass*/) {}
};

}  // namespace landlord
