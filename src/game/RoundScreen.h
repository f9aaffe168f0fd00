// SPDX-License-Identifier: GPL-3.0-or-later
// What the round driver needs from a screen: the widgets it shows, hides and captions, the moments it
// asks the human something, the pauses, and the score table.
//
// The driver decides everything; the screen only reflects its decisions. Nothing here blocks: when the
// driver asks the human (a bid, a turn, the score table's answer) it tells the screen and suspends,
// and the answer comes back through the driver's commands (TakeLandlord, PlayOrPass, AnswerScoreTable
// ...), which resume it. A screen may answer at once, inside the notice (landlord-sim moves for seat 3
// with the computer player); the driver then goes on without suspending.
#pragma once

#include <coroutine>
#include <string>

namespace landlord {

class RoundDriver;
class ScoreBook;
class CardTally;
class SeatPlayer;
struct SeatView;
struct TurnChoice;

// Texts of the play button.
inline constexpr const char* kPlayCaption = "出牌";
inline constexpr const char* kPassCaption = "Pass";

struct ButtonState {
  bool Visible = false;
  bool Enabled = true;
  std::string Caption;
};

// The pauses of a round: after each kept card is turned, and the longer one before the landlord
// takes them.
enum class PauseKind : unsigned char { KeptCard, Landlord, AfterPlay };

// The score table's answer.
enum class ScoreAnswer : unsigned char { Continue, Stop };

class RoundScreen {
 public:
  virtual ~RoundScreen() = default;

  // Widgets. Seats are 1..3.
  virtual void ShowPassBadge(int seat, bool visible) = 0;  // seat 3 only on a readable table
  virtual void ShowLandlordBadge(int seat, bool visible) = 0;
  virtual void ShowNamePlates(bool visible) = 0;
  virtual void ShowBidButtons(const ButtonState& take, const ButtonState& decline) = 0;  // "当地主", "不当"
  virtual void ShowPlayButton(const ButtonState& button) = 0;                            // "出牌" or "Pass"
  virtual void SetNewGameEnabled(bool enabled) = 0;

  // The human is asked to bid, or to play or pass; the driver waits for the answer.
  virtual void BidAsked(RoundDriver& driver) = 0;
  virtual void HumanTurnAsked(RoundDriver& driver) = 0;
  // A pause of a round. Returns true when the screen resumes Next itself once the pause is over;
  // false to go on at once. It should end early when Hurry is called.
  virtual bool Pause(PauseKind pause, std::coroutine_handle<> next) = 0;
  // Whether a computer's play is followed by a pause of kind AfterPlay (a slower pace); none by default.
  virtual bool PausesAfterPlay() const { return false; }
  // Ends a pause under way at once, and resumes at once a game that ResumeSoon has not resumed yet:
  // the game is being given up.
  virtual void Hurry() {}
  // The human has answered: resumes the waiting game, at once or once the handler that answered has
  // returned (on the desktop, from the event loop).
  virtual void ResumeSoon(std::coroutine_handle<> game) { game.resume(); }
  // A computer seat's player decides Answer from View. A screen may think elsewhere (on another
  // thread, so that the window goes on painting) and resume Next once Answer holds the decision;
  // false: the driver thinks here and now.
  virtual bool Think(SeatPlayer& /*player*/, const SeatView& /*view*/, TurnChoice& /*answer*/,
                     std::coroutine_handle<> /*next*/) {
    return false;
  }
  // Shows the score table. After a round the driver waits for AnswerScoreTable; shown from the menu
  // the answer changes nothing.
  virtual void ShowScoreTable(const ScoreBook& scores) = 0;

  // Notices for observers (traces, tests); a screen may ignore them.
  // The 51 cards and the three kept cards are dealt (the human's hand is arranged).
  virtual void RoundDealt(RoundDriver&) {}
  virtual void LandlordChosen(RoundDriver&, int /*seat*/, bool /*humanAsked*/) {}
  // A seat is about to move; TablePlay is the play it must beat (empty when it leads).
  virtual void TurnStarting(RoundDriver&, int /*seat*/) {}
  // A seat announced a play, before any card left its hand.
  virtual void PlayStarted(RoundDriver&, int /*seat*/, const CardTally& /*cards*/) {}
  // A seat has moved. TablePlay is still the play it had to beat; the cards that left the hand are
  // in Play (empty for a pass).
  virtual void TurnMade(RoundDriver&, int /*seat*/, const CardTally& /*play; empty for a pass*/) {}
  // What a restart would take up again has changed: a round has been dealt, the human has made a
  // choice, a round has been scored or the game is over (the driver's Record and Scores tell).
  virtual void RecordChanged(RoundDriver&) {}
};

// A screen without widgets, for the screens that play a game without showing it: nothing is shown
// and no pause waits.
class SilentScreen : public RoundScreen {
 public:
  void ShowPassBadge(int, bool) override {}
  void ShowLandlordBadge(int, bool) override {}
  void ShowNamePlates(bool) override {}
  void ShowBidButtons(const ButtonState&, const ButtonState&) override {}
  void ShowPlayButton(const ButtonState&) override {}
  void SetNewGameEnabled(bool) override {}
  bool Pause(PauseKind, std::coroutine_handle<>) override { return false; }
};

}  // namespace landlord
