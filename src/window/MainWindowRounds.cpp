// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's rounds by number: 选择牌局..., 重玩本局, 本局记录, the deal number in the status bar,
// and the game kept in the state file and taken up again at the next start.
//
// Taking a game up again replays its round on the window's own driver: the screen answers the
// recorded choices and nothing waits (no slide, no pause, the computers think here), so the round
// stands where it was kept before the event loop runs again. The same replay on a table of its own
// first checks that the record fits; a record that does not is set aside and never replayed here.
#include <QStringList>
#include <utility>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "game/CardTable.h"
#include "game/GameSave.h"
#include "game/RoundDriver.h"
#include "game/RoundReplay.h"
#include "graphics/QtCardStage.h"
#include "window/ComputerLevel.h"
#include "window/DealDialog.h"
#include "window/GameStateFile.h"
#include "window/MainWindow.h"
#include "window/QtRoundScreen.h"
#include "window/RoundLogWindow.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

constexpr int kNoticeMs = 20000;

}  // namespace

void MainWindow::CreateRoundMenu(QMenu* game) {
  chooseDealAction = game->addAction(WindowTexts::ChooseDeal(), this, &MainWindow::ChooseDeal);
  replayAction = game->addAction(WindowTexts::ReplayRound(), this, &MainWindow::ReplayRound);
  replayAction->setEnabled(false);
  roundLogAction = game->addAction(WindowTexts::RoundLog(), this, &MainWindow::ShowRoundLog);
}

// A deal may be chosen whenever New game may be; the round's deal replayed once one is dealt.
void MainWindow::UpdateRoundActions() {
  const bool newGame = newGameAction->isEnabled() && !ExitRequested;
  chooseDealAction->setEnabled(newGame);
  replayAction->setEnabled(newGame && GameCreated() && GameDriver->Record().Begun());
}

DealDialog* MainWindow::DealWindow() const {
  return dealDialog;
}

RoundLogWindow* MainWindow::LogWindow() const {
  return logWindow;
}

QMessageBox* MainWindow::ResumeBox() const {
  return resumeBox;
}

void MainWindow::ChooseDeal() {
  if (!chooseDealAction->isEnabled() || ExitRequested) return;
  if (!dealDialog) {
    dealDialog = new DealDialog(this);
    connect(dealDialog, &DealDialog::DealChosen, this, &MainWindow::PlayDeal);
  }
  const RoundRecord& record = Driver().Record();
  dealDialog->Ask(record.Begun() ? QString::fromStdString(FormatDealNumber(record.Deal())) : QString());
}

void MainWindow::PlayDeal(const DealNumber& deal) {
  if (!newGameAction->isEnabled() || ExitRequested) return;
  Driver().NewGameFrom(deal);
}

void MainWindow::ReplayRound() {
  if (!replayAction->isEnabled() || ExitRequested) return;
  PlayDeal(Driver().Record().Deal());
}

void MainWindow::ShowRoundLog() {
  if (ExitRequested) return;
  if (!logWindow) logWindow = new RoundLogWindow(this);
  RoundLogChanged();
  logWindow->show();
  logWindow->raise();
}

void MainWindow::RoundLogChanged() {
  if (logWindow && GameCreated()) logWindow->SetLines(GameDriver->Record().Lines(true));
}

void MainWindow::RecordChanged() {
  if (!GameCreated()) return;
  const RoundRecord& record = GameDriver->Record();
  if (!record.Dealt()) {
    RoundKind = Level.Kind();
    KindChanges.clear();
  }
  if (record.Begun())
    SetStatusDeal(WindowTexts::DealPanel(QString::fromStdString(FormatDealNumber(record.Deal()))));
  RoundLogChanged();
  UpdateRoundActions();
  SaveGameState();
}

void MainWindow::SetStateFile(const QString& path) {
  StateFile = path.isEmpty() ? nullptr : std::make_unique<GameStateFile>(path);
}

// A change during a round moves the computers from their next decision: the turn after the one under
// way when a computer's turn has begun (its decision is made or being made), else the next one.
void MainWindow::NoteKindChange(PlayerKind kind) {
  if (!GameCreated() || RoundScreen->Replaying() || !GameDriver->RoundToResume() ||
      GameDriver->Record().Over())
    return;
  const int moving = RoundScreen->TurnUnderWay();
  const bool computerMoving = moving == 1 || moving == 2;
  KindChanges.push_back({GameDriver->Record().Turns() + 1 + (computerMoving ? 1 : 0), kind});
  SaveGameState();
}

void MainWindow::SaveGameState() {
  if (!StateFile || ExitRequested) return;
  const PlayerKind kind = GameDriver->RoundToResume() ? RoundKind : Level.Kind();
  const std::string text = WriteSavedGame(SaveGame(*GameDriver, kind, KindChanges));
  if (!StateFile->Write(QByteArray::fromStdString(text))) ShowNotice(WindowTexts::StateNotSaved());
}

// The status bar's last panel shows the notice for a while, then the credit line again.
void MainWindow::ShowNotice(const QString& text) {
  statusPanels[3]->setText(text);
  statusPanels[3]->setToolTip(text);
  QTimer::singleShot(kNoticeMs, statusPanels[3], [panel = statusPanels[3], text] {
    if (panel->text() != text) return;
    panel->setText(WindowTexts::CreditLine());
    panel->setToolTip(QString());
  });
}

// Once per run, after the first about window.
void MainWindow::OfferResume() {
  if (!StateFile || ExitRequested) return;
  const std::optional<QByteArray> bytes = StateFile->Read();
  if (!bytes) return;
  const SavedGameText read = ReadSavedGame(bytes->toStdString());
  bool roundFits = read.Whole && read.Game.RoundUnderWay() && RoundReplays(read.Game);
  if (!read.Whole || (read.Game.RoundUnderWay() && !roundFits)) {
    qWarning("landlord: the kept game is set aside: %s",
             read.Whole ? "its round does not replay" : read.Error.c_str());
    StateFile->SetAside();
    ShowNotice(WindowTexts::StateSetAside(StateFile->SetAsidePath()));
  }
  if (roundFits) {
    AskToResume(WindowTexts::ResumeQuestion(), read.Game, true);
  } else if (read.RowsRead && !read.Game.Rows.empty() && (!read.Whole || read.Game.RoundUnderWay())) {
    AskToResume(WindowTexts::ResumeScoresQuestion(), read.Game, false);
  }
}

// The same replay on a table of its own, with computer players of the kept kind.
bool MainWindow::RoundReplays(const SavedGame& game) {
  ComputerLevel players;
  ReplayScreen screen(game.Choices);
  CardTable table;
  ScoreBook book;
  RoundDriver driver(table, book, screen);
  if (GameCreated()) {
    for (int seat = 1; seat <= 3; ++seat)
      driver.SetSeatName(seat, GameDriver->SeatNames()[seat]);
  }
  const auto setKind = [&players, &driver](PlayerKind kind) {
    players.SetKind(kind);
    players.Apply(driver);
  };
  return ReplaySavedGame(driver, screen, game, setKind) != ReplayStop::Failed;
}

void MainWindow::AskToResume(const QString& question, const SavedGame& game, bool withRound) {
  if (resumeBox) return;
  auto* box = new QMessageBox(QMessageBox::Question, WindowTexts::Caption(), question,
                              QMessageBox::Yes | QMessageBox::No, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  resumeBox = box;
  connect(box, &QMessageBox::finished, this, [this, box, game, withRound](int) {
    if (box->clickedButton() == box->button(QMessageBox::Yes)) {
      ResumeSavedGame(game, withRound);
    } else if (StateFile) {
      StateFile->Remove();
    }
  });
  box->open();
}

void MainWindow::ResumeSavedGame(const SavedGame& game, bool withRound) {
  if (ExitRequested || !newGameAction->isEnabled()) return;
  SetComputerLevel(game.Kind);
  if (!withRound) {
    Driver().ResumeGame(game.Rows, std::nullopt);
    return;
  }
  RoundKind = game.Kind;
  KindChanges = game.KindChanges;
  RoundScreen->StartReplay(game.Choices, game.KindChanges);
  Driver().ResumeGame(game.Rows, game.Deal);
  // A record that stops inside a wait no one answers (it should not) ends the replay here.
  if (RoundScreen->Replaying()) RoundScreen->EndReplay();
}

// Every card's sprite shows its model where the replay left it.
void MainWindow::ReplayEnded() {
  CardTable& table = Table();
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    if (Card* card = table.deck.Cards(slot)) Stage().Sprite(*card).Sync();
  }
  RecordChanged();
}

void MainWindow::SetStatusDeal(QString text) {
  StatusDeal = std::move(text);
  RefreshDealPanel();
}

void MainWindow::SetStatusMultiple(QString text) {
  StatusMultiple = std::move(text);
  RefreshDealPanel();
}

void MainWindow::RefreshDealPanel() {
  QStringList parts;
  for (const QString* part : {&StatusDeal, &StatusMultiple})
    if (!part->isEmpty()) parts << *part;
  statusPanels[2]->setText(parts.join(QStringLiteral("  ")));
}

}  // namespace landlord
