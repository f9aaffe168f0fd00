// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids of the round's end: the multiplier, the round's result before the score table, and
// the record across runs.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <utility>

#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "window/MainWindow.h"
#include "window/PlayAids.h"
#include "window/WindowTexts.h"

namespace landlord {

// The multiplier of the round under way, in the status bar's third panel beside the deal number.
void PlayAids::ShowMultiple() {
  if (!On(Aid::Summary) || !Window.GameCreated() || Window.Driver().Round().TableOwner == 0) {
    Window.SetStatusMultiple({});
    return;
  }
  Window.SetStatusMultiple(WindowTexts::Multiple(Window.Driver().Round().Multiple));
}

bool PlayAids::HumanWon() const {
  const RoundState& round = Window.Driver().Round();
  return round.LastWinner == kHumanSeat ||
         (round.LastWinner != round.LandSeat && round.LandSeat != kHumanSeat);
}

QString PlayAids::ResultText() const {
  const ScoreBook& scores = Window.Driver().Scores();
  const int points = scores.RecordCount() > 0 ? scores.LastRow().Points[kHumanSeat - 1] : 0;
  return WindowTexts::RoundResult(HumanWon(), points, Window.Driver().Round().Multiple);
}

// A round is counted once, when its score table first comes; the menu's view of the table counts
// nothing.
void PlayAids::CountRound() {
  if (!On(Aid::Statistics) || !Window.GameCreated()) return;
  const ScoreBook& scores = Window.Driver().Scores();
  if (!Window.Driver().Round().RoundOver || scores.RecordCount() == CountedRecords ||
      scores.RecordCount() == 0)
    return;
  CountedRecords = scores.RecordCount();
  Record.Count(Window.Driver().Round().LandSeat == kHumanSeat, HumanWon(),
               scores.LastRow().Points[kHumanSeat - 1]);
  Record.Remember(KeyPath());
}

// The 游戏 menu holds 统计 only while recording is on, before 设置.
void PlayAids::OfferStatistics(bool offered) {
  if (statisticsAction == nullptr || Window.gameMenu == nullptr) return;
  Window.gameMenu->removeAction(statisticsAction);
  if (offered) Window.gameMenu->insertAction(Window.settingsMenu->menuAction(), statisticsAction);
}

void PlayAids::ShowStatistics() {
  statisticsDialog->Show(Record);
  statisticsDialog->show();
  statisticsDialog->raise();
}

void PlayAids::ResetStatistics() {
  Record = RoundStatistics();
  Record.Remember(KeyPath());
  statisticsDialog->Show(Record);
}

bool PlayAids::HoldScoreTable(std::function<void()> show) {
  if (!On(Aid::Summary) || !Window.GameCreated() || !Window.Driver().Round().RoundOver) return false;
  if (PendingTable) {
    EndSummary();
    return false;
  }
  PendingTable = std::move(show);
  resultPanel->setText(ResultText());
  resultPanel->show();
  resultPanel->raise();
  SummaryTimer.start();
  return true;
}

void PlayAids::EndSummary() {
  SummaryTimer.stop();
  resultPanel->hide();
  if (std::function<void()> show = std::exchange(PendingTable, {})) show();
}

// A click on the table ends the result's time at once.
bool PlayAids::eventFilter(QObject* watched, QEvent* event) {
  if (PendingTable && event->type() == QEvent::MouseButtonPress) {
    EndSummary();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace landlord
