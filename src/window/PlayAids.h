// SPDX-License-Identifier: GPL-3.0-or-later
// PlayAids: the helps a player may switch on in the settings menu, each remembered in the settings.
//
// The hint button (提示, also the key H) selects, press after press, the next play of the human's
// hand that beats the table, or when leading the lead the fair computer player would make and then
// the other plays of its split; it reads only the human seat's view. The card counts stand beside
// every hand. The selection's feedback says in the status bar whether the selected cards are a
// pattern and whether they beat the table. Keyboard play moves a mark over the hand with the arrows,
// selects with Space, plays with Enter, bids with Y and N and answers the score table with Enter and
// Esc. The turn mark stands beside the seat that must move, and the pace lengthens or shortens what
// follows a computer's play. The round's summary shows the result over the turned-up hands before the
// score table, and the multiplier in the status bar during play. The statistics count the human's
// rounds across runs. The card counter
// shows at the table's top edge how many cards of every value the human has not seen yet, and the kept
// cards stay shown small below it from the landlord's taking them to the round's end. The readable
// table puts each seat's latest play and Pass badge in front of that seat (the core lays the
// displays out and clears them) and marks the play to beat. Every help is off by default (the pace
// is normal), and with all of them off the window shows and plays exactly as without them.
//
// The aids only show and forward: a hint or a key selects cards through the hand's own clicks and
// plays through the driver's commands, so the driver sees an ordinary human. The screen tells the
// aids of the round's moments; nothing here waits, nests an event loop or polls: the summary's time
// is a single-shot timer. PlayAidsTurn.cpp holds the aids of the human's turn, PlayAidsRoundEnd.cpp
// those of the round's end, PlayAidsTable.cpp the readable table's.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>

#include "game/RoundScreen.h"
#include "seats/PlayHints.h"
#include "window/QtRoundScreen.h"
#include "window/RoundStatistics.h"

class QAction;
class QLabel;
class QMenu;

namespace landlord {

class MainWindow;
class PictureButton;

class PlayAids : public QObject {
 public:
  // The settings, in the order of the menu.
  enum class Aid : unsigned char {
    Hint,
    Counts,
    Feedback,
    Keyboard,
    TurnMark,
    Summary,
    Statistics,
    Counter,
    Kept,
    Table
  };
  static constexpr int kAidCount = 10;
  // How long the round's result stands before the score table, unless a click ends it sooner.
  static constexpr int kSummaryMs = 2000;
  // How long a computer's play stays before the next seat moves: faster slides, today's timing, or a
  // pause of about a second after each computer play.
  enum class Pace : unsigned char { Fast, Normal, Slow };
  static constexpr int kSlowPauseMs = 1000;

  explicit PlayAids(MainWindow& window);

  // The checkable items of the settings menu, checked as remembered.
  void AddSettings(QMenu& menu);
  bool On(Aid aid) const { return Enabled[static_cast<int>(aid)]; }
  void SetOn(Aid aid, bool on);
  Pace CurrentPace() const { return Speed; }
  void SetPace(Pace pace);

  // Told by the screen.
  void Moment(ScreenMoment moment, int seat);
  void PlayButtonShown(const ButtonState& button);
  void TurnMade();
  void RoundSettingUp();

  // The hint: the next play offered, selected in the human's hand.
  void Hint();
  // Keys the aids answer in the main window; false for every other key.
  bool KeyPressed(int key);
  // Enter and Esc in the score table window (Watched is where the key went); false otherwise.
  bool ScoreTableKey(QObject* watched, int key);
  // At the round's end, with the summary on: shows the result and runs Show (the score table) once
  // it has stood its time or the table is clicked; false, and nothing done, otherwise.
  bool HoldScoreTable(std::function<void()> show);
  bool SummaryShown() const { return static_cast<bool>(PendingTable); }
  // The record across runs, and its window (the 游戏 menu's 统计 while recording is on).
  const RoundStatistics& Statistics() const { return Record; }
  void ShowStatistics();
  void ResetStatistics();
  QAction* statisticsAction = nullptr;
  StatisticsDialog* statisticsDialog = nullptr;
  void EndSummary();
  // Draws the helps' pictures again for the ratio they are shown at (the window's zoom changed).
  void RedrawPictures();
  // The keyboard's card, 1..the hand's count; 0 while there is none.
  int CursorSlot() const { return Cursor; }

  PictureButton* hintButton = nullptr;
  std::array<QLabel*, 4> countLabels{};   // 1..3
  QLabel* cursorMark = nullptr;           // under the keyboard's card
  QLabel* turnMark = nullptr;             // beside the name of the seat that must move
  QLabel* resultPanel = nullptr;          // the round's result, before the score table
  QLabel* counterStrip = nullptr;         // the card counter, at the table's top edge
  QLabel* keptStrip = nullptr;            // the kept cards at half size, below the counter
  QLabel* toBeatMark = nullptr;           // the readable table's outline of the play to beat
  QLabel* toBeatTag = nullptr;            // and its tag, inside the outline's lower right corner
  // The kept cards' picture names, as the landlord took them; empty before that.
  const QStringList& KeptNames() const { return KeptPictures; }
  // For every value 1..15, how many of its cards the human has not seen: not in the own hand, not
  // played this round, and not among the kept cards once the landlord has taken them.
  std::array<int, 16> UnseenCounts() const;
  std::array<QAction*, 3> paceActions{};  // fast, normal, slow
  std::array<QAction*, kAidCount> aidActions{};
  // What the status bar says for the aids; empty when it says nothing of them.
  QString StatusMessage() const { return Message; }

 private:
  void CreateTurnWidgets(QWidget& client);
  void CreateRoundEndWidgets(QWidget& client);
  void CreateTableWidgets(QWidget& client);
  void ApplyReadableTable();
  void PlaceBadges();
  void MarkPlayToBeat();
  void HideMark();
  void ReadSettings();
  void ShowCounts();
  void HideCounts();
  void ShowCounter();
  void ShowKept();
  void ShowFeedback();
  void SayInStatus(const QString& message);
  void Select(const CardTally& play);
  bool TurnKey(int key);
  void MoveCursor(int step);
  void ShowCursor();
  void MarkTurn(int seat);
  void ApplyPace();
  void ShowMultiple();
  QString ResultText() const;
  bool HumanWon() const;
  void CountRound();
  void OfferStatistics(bool offered);
  bool eventFilter(QObject* watched, QEvent* event) override;
  QString KeyPath() const;

  MainWindow& Window;
  HintCycle Cycle;
  std::array<bool, kAidCount> Enabled{};
  bool CountsShown = false;
  bool KeptTaken = false;  // the landlord has taken the kept cards this round
  QStringList KeptPictures;
  int Cursor = 0;
  int TurnSeat = 0;
  Pace Speed = Pace::Normal;
  QTimer SummaryTimer;
  std::function<void()> PendingTable;
  RoundStatistics Record;
  int CountedRecords = 0;  // the score book's rows already counted
  QString Message;
  std::array<QPoint, 4> ClassicBadgePlaces{};  // where the Pass badges stand off the readable table
};

}  // namespace landlord
