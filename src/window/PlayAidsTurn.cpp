// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids of the human's turn: the hint, the selection's feedback and the keyboard's cursor.
#include <QLabel>
#include <algorithm>

#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "graphics/TableView.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/PlayAids.h"
#include "window/ScoreDialog.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

constexpr int kCursorGap = 2;  // below the card

}  // namespace

// The hint button stands beside the play button while the human moves.
void PlayAids::PlayButtonShown(const ButtonState& button) {
  hintButton->setVisible(On(Aid::Hint) && button.Visible);
  if (hintButton->isVisible()) hintButton->raise();
  ShowFeedback();
  ShowCursor();
}

void PlayAids::ShowFeedback() {
  if (!On(Aid::Feedback) || !Window.GameCreated()) return;
  const RoundState& round = Window.Driver().Round();
  const CardTally& selection = Window.Table().Hand(kHumanSeat).SelArray();
  if (!round.HumanTurn || selection.Total() == 0) {
    if (Message != WindowTexts::NothingBeats()) SayInStatus({});
    return;
  }
  CardTally table;
  table.Assign(round.TablePlay);
  table.AllowBomb = true;
  if (selection.PatternCode().Empty()) {
    SayInStatus(WindowTexts::NotAPattern());
  } else if (table.Compare(selection) != Comparison::OtherBeats) {
    SayInStatus(WindowTexts::DoesNotBeat());
  } else {
    SayInStatus(WindowTexts::Playable());
  }
}

// The last panel says the aids' message while there is one, and the credit line otherwise.
void PlayAids::SayInStatus(const QString& message) {
  if (message == Message) return;
  Message = message;
  Window.statusPanels[3]->setText(message.isEmpty() ? WindowTexts::CreditLine() : message);
}

void PlayAids::Hint() {
  if (!On(Aid::Hint) || !Window.GameCreated() || !Window.Driver().Round().HumanTurn) return;
  RoundDriver& driver = Window.Driver();
  CardArea& human = Window.Table().Hand(kHumanSeat);
  const std::optional<CardTally> play = Cycle.Next(driver.ViewOf(kHumanSeat));
  human.ClearSelection();
  if (!play) {
    driver.OnSelectionEmpty(human);
    SayInStatus(WindowTexts::NothingBeats());
    return;
  }
  Select(*play);
}

// The play's cards, each value's from the left, clicked as the human would click them.
void PlayAids::Select(const CardTally& play) {
  CardArea& human = Window.Table().Hand(kHumanSeat);
  for (int e = 1; e <= play.ValueCount(); ++e) {
    int wanted = play.CountAt(e);
    for (int i = 1; i <= human.Count() && wanted > 0; ++i) {
      Card* card = human.GetCard(i);
      if (card->Value() != play.ValueAt(e) || human.Popped(i)) continue;
      human.CardClick(*card);
      --wanted;
    }
  }
}

bool PlayAids::KeyPressed(int key) {
  if (key == Qt::Key_H && On(Aid::Hint)) {
    Hint();
    return true;
  }
  if (!On(Aid::Keyboard) || !Window.GameCreated()) return false;
  RoundDriver& driver = Window.Driver();
  if (key == Qt::Key_Y || key == Qt::Key_N) {
    if (key == Qt::Key_Y) driver.TakeLandlord();
    if (key == Qt::Key_N) driver.DeclineLandlord();
    return true;
  }
  return TurnKey(key);
}

// The keys of the human's turn: the cursor, the card under it, and the play button.
bool PlayAids::TurnKey(int key) {
  if (!Window.Driver().Round().HumanTurn) return false;
  CardArea& human = Window.Table().Hand(kHumanSeat);
  switch (key) {
    case Qt::Key_Left:
      MoveCursor(-1);
      return true;
    case Qt::Key_Right:
      MoveCursor(1);
      return true;
    case Qt::Key_Space:
      if (Cursor >= 1 && Cursor <= human.Count()) human.CardClick(*human.GetCard(Cursor));
      ShowCursor();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Window.Driver().PlayOrPass();
      return true;
    default:
      return false;
  }
}

void PlayAids::MoveCursor(int step) {
  const int count = Window.Table().Hand(kHumanSeat).Count();
  Cursor = std::clamp(Cursor + step, 1, std::max(count, 1));
  ShowCursor();
}

// The mark stands under the cursor's card, popped or not, while the human moves.
void PlayAids::ShowCursor() {
  const bool turn = On(Aid::Keyboard) && Window.GameCreated() && Window.Driver().Round().HumanTurn;
  const CardArea* human = Window.GameCreated() ? &Window.Table().Hand(kHumanSeat) : nullptr;
  if (!turn || human->Count() == 0) {
    cursorMark->hide();
    return;
  }
  Cursor = std::clamp(Cursor, 1, human->Count());
  int x = 0;
  int y = 0;
  human->CardPos(Cursor, x, y);
  const QPoint at = Window.tableView->TablePointOn(*cursorMark->parentWidget(), x, y);
  cursorMark->move(at.x(), human->OriginTop() + kCardHeight + kCursorGap);
  cursorMark->show();
  cursorMark->raise();
}

bool PlayAids::ScoreTableKey(QObject* watched, int key) {
  ScoreDialog* table = Window.ScoreWindow();
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!On(Aid::Keyboard) || table == nullptr || !table->isVisible() || widget == nullptr ||
      widget->window() != table)
    return false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    table->ContinuePlaying();
    return true;
  }
  if (key == Qt::Key_Escape) {
    table->StopPlaying();
    return true;
  }
  return false;
}

}  // namespace landlord
