// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PlayAids.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QEvent>
#include <utility>
#include <algorithm>

#include "desktop/RegistryStrings.h"
#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "graphics/Fonts.h"
#include "graphics/TableView.h"
#include "graphics/QtCardStage.h"
#include "window/QtRoundScreen.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

constexpr QPoint kHintPlace{329, 296};  // to the right of the play button, as the bid buttons stand
constexpr int kCountWidth = 67;
constexpr int kCountHeight = 20;
constexpr int kCountPixelSize = 14;
constexpr std::array<QPoint, 4> kCountPlaces = {QPoint(), {410, 82}, {102, 82}, {22, 330}};
const std::array<QString, PlayAids::kAidCount> kValueNames = {
    QStringLiteral("HintButton"), QStringLiteral("CardCounts"), QStringLiteral("SelectionFeedback"),
    QStringLiteral("KeyboardPlay"), QStringLiteral("TurnMark"), QStringLiteral("RoundSummary"),
    QStringLiteral("RecordStatistics")};
constexpr QRect kResultPlace{138, 228, 300, 56};
constexpr int kResultPixelSize = 18;
const QString kPaceValueName = QStringLiteral("Pace");
const std::array<QString, 3> kPaceNames = {QStringLiteral("fast"), QStringLiteral("normal"), QStringLiteral("slow")};
constexpr int kTurnMarkSize = 18;
constexpr int kTurnMarkPixelSize = 16;
// Left of each seat's name plate.
constexpr std::array<QPoint, 4> kTurnMarkPlaces = {QPoint(), {392, 59}, {84, 59}, {22, 411}};
constexpr int kCursorWidth = 15;  // a card's visible strip
constexpr int kCursorHeight = 14;
constexpr int kCursorGap = 2;   // below the card

}  // namespace

PlayAids::PlayAids(MainWindow& window) : QObject(&window), Window(window) {
  QWidget* client = Window.centralWidget();
  hintButton = new PictureButton(WindowTexts::HintCaption(), client);
  hintButton->move(kHintPlace);
  hintButton->SetBitmapUp(ButtonUpPicture());
  hintButton->SetBitmapDown(ButtonDownPicture());
  hintButton->hide();
  connect(hintButton, &PictureButton::clicked, this, &PlayAids::Hint);
  for (int seat = 1; seat <= 3; ++seat) {
    auto* label = new QLabel(client);
    label->setFont(SongFont(kCountPixelSize));
    label->setStyleSheet(QStringLiteral("color: #f4f0c8;"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(QRect(kCountPlaces[seat], QSize(kCountWidth, kCountHeight)));
    label->hide();
    countLabels[seat] = label;
  }
  cursorMark = new QLabel(QStringLiteral("\u25B2"), client);
  cursorMark->setAlignment(Qt::AlignCenter);
  cursorMark->setStyleSheet(QStringLiteral("color: #ffd700;"));
  cursorMark->resize(kCursorWidth, kCursorHeight);
  cursorMark->hide();
  turnMark = new QLabel(QStringLiteral("\u25B6"), client);
  turnMark->setAlignment(Qt::AlignCenter);
  turnMark->setFont(SongFont(kTurnMarkPixelSize));
  turnMark->setStyleSheet(QStringLiteral("color: #ffd700;"));
  turnMark->resize(kTurnMarkSize, kTurnMarkSize);
  turnMark->hide();
  resultPanel = new QLabel(client);
  resultPanel->setGeometry(kResultPlace);
  resultPanel->setAlignment(Qt::AlignCenter);
  resultPanel->setFont(SongFont(kResultPixelSize));
  resultPanel->setStyleSheet(
      QStringLiteral("color: #ffd700; background-color: rgba(0, 0, 0, 150); border: 1px solid #ffd700;"));
  resultPanel->hide();
  resultPanel->installEventFilter(this);
  Window.tableView->viewport()->installEventFilter(this);
  SummaryTimer.setSingleShot(true);
  SummaryTimer.setInterval(kSummaryMs);
  connect(&SummaryTimer, &QTimer::timeout, this, &PlayAids::EndSummary);
  for (int i = 0; i < kAidCount; ++i)
    Enabled[i] = !KeyPath().isEmpty() && ReadRegString(KeyPath(), kValueNames[i]) == QStringLiteral("1");
  const QString pace = KeyPath().isEmpty() ? QString() : ReadRegString(KeyPath(), kPaceValueName);
  for (int i = 0; i < 3; ++i)
    if (pace == kPaceNames[i]) Speed = static_cast<Pace>(i);
  if (Speed != Pace::Normal) ApplyPace();
  Record = RoundStatistics::Remembered(KeyPath());
  statisticsDialog = new StatisticsDialog(&Window);
  connect(statisticsDialog->resetButton, &QPushButton::clicked, this, &PlayAids::ResetStatistics);
}

QString PlayAids::KeyPath() const {
  return QString::fromStdString(DisplayTexts().RegKeyPath);
}

void PlayAids::AddSettings(QMenu& menu) {
  for (const Aid aid : {Aid::Hint, Aid::Counts, Aid::Feedback, Aid::Keyboard, Aid::TurnMark, Aid::Summary,
                        Aid::Statistics}) {
    const int i = static_cast<int>(aid);
    QAction* action = menu.addAction(WindowTexts::AidName(i), this, [this, aid](bool on) { SetOn(aid, on); });
    action->setCheckable(true);
    action->setChecked(Enabled[i]);
    aidActions[i] = action;
  }
  statisticsAction = new QAction(WindowTexts::StatisticsMenu(), this);
  connect(statisticsAction, &QAction::triggered, this, &PlayAids::ShowStatistics);
  OfferStatistics(On(Aid::Statistics));
  QMenu* paces = menu.addMenu(WindowTexts::PaceMenu());
  auto* group = new QActionGroup(paces);
  for (const Pace pace : {Pace::Fast, Pace::Normal, Pace::Slow}) {
    const int i = static_cast<int>(pace);
    QAction* action = paces->addAction(WindowTexts::PaceName(i), this, [this, pace] { SetPace(pace); });
    action->setCheckable(true);
    action->setActionGroup(group);
    action->setChecked(pace == Speed);
    paceActions[i] = action;
  }
}

void PlayAids::SetPace(Pace pace) {
  Speed = pace;
  if (paceActions[static_cast<int>(pace)] != nullptr) paceActions[static_cast<int>(pace)]->setChecked(true);
  if (!KeyPath().isEmpty()) WriteRegString(KeyPath(), kPaceValueName, kPaceNames[static_cast<int>(pace)]);
  ApplyPace();
}

// Today's timing is the normal pace: the slides' own steps and no pause after a play.
void PlayAids::ApplyPace() {
  const auto step = QtCardStage::kSlideStepInterval;
  Window.Stage().SetStepInterval(Speed == Pace::Fast ? step / 2 : step);
  Window.Screen().SetAfterPlayPause(Speed == Pace::Slow ? kSlowPauseMs : 0);
}

void PlayAids::SetOn(Aid aid, bool on) {
  const int i = static_cast<int>(aid);
  Enabled[i] = on;
  if (aidActions[i] != nullptr) aidActions[i]->setChecked(on);
  if (!KeyPath().isEmpty()) WriteRegString(KeyPath(), kValueNames[i], on ? QStringLiteral("1") : QStringLiteral("0"));
  if (!Window.GameCreated()) return;
  PlayButtonShown(Window.Driver().PlayButton());
  if (CountsShown) ShowCounts();
  if (aid == Aid::TurnMark) MarkTurn(TurnSeat);
  if (aid == Aid::Summary) ShowMultiple();
  if (aid == Aid::Statistics) OfferStatistics(on);
  if (!on && aid == Aid::Counts) {
    for (int seat = 1; seat <= 3; ++seat)
      countLabels[seat]->hide();
  }
}

void PlayAids::Moment(ScreenMoment moment, int seat) {
  switch (moment) {
    case ScreenMoment::Dealt:
      CountsShown = true;
      ShowCounts();
      break;
    case ScreenMoment::LandlordChosen:
      CountsShown = true;
      ShowCounts();
      ShowMultiple();
      break;
    case ScreenMoment::PlayStarted:
      ShowMultiple();
      break;
    case ScreenMoment::TurnStarting:
      SayInStatus({});
      ShowCounts();
      MarkTurn(seat);
      break;
    case ScreenMoment::ScoreTable:
      MarkTurn(0);
      CountRound();
      break;
    case ScreenMoment::HumanTurn:
      ShowCursor();
      break;
    default:
      break;
  }
}

void PlayAids::TurnMade() {
  ShowCounts();
}

void PlayAids::RoundSettingUp() {
  CountsShown = false;
  if (Window.GameCreated() && Window.Driver().Scores().RecordCount() == 0) CountedRecords = 0;
  HideCounts();
  MarkTurn(0);
  Window.statusPanels[2]->clear();
  // A result still standing belongs to a game given up.
  SummaryTimer.stop();
  resultPanel->hide();
  PendingTable = {};
  SayInStatus({});
  Cycle.Reset();
}

void PlayAids::ShowCounts() {
  if (!On(Aid::Counts) || !CountsShown || !Window.GameCreated()) return;
  for (int seat = 1; seat <= 3; ++seat) {
    countLabels[seat]->setText(WindowTexts::CardCount(Window.Table().Hand(seat).Count()));
    countLabels[seat]->show();
    countLabels[seat]->raise();
  }
}

// The multiplier of the round under way, in the status bar's empty third panel.
void PlayAids::ShowMultiple() {
  if (!On(Aid::Summary) || !Window.GameCreated() || Window.Driver().Round().TableOwner == 0) {
    Window.statusPanels[2]->clear();
    return;
  }
  Window.statusPanels[2]->setText(WindowTexts::Multiple(Window.Driver().Round().Multiple));
}

bool PlayAids::HumanWon() const {
  const RoundState& round = Window.Driver().Round();
  return round.LastWinner == kHumanSeat || (round.LastWinner != round.LandSeat && round.LandSeat != kHumanSeat);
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
  if (!Window.Driver().Round().RoundOver || scores.RecordCount() == CountedRecords || scores.RecordCount() == 0)
    return;
  CountedRecords = scores.RecordCount();
  Record.Count(Window.Driver().Round().LandSeat == kHumanSeat, HumanWon(), scores.LastRow().Points[kHumanSeat - 1]);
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

// Seat 0: no seat is to move.
void PlayAids::MarkTurn(int seat) {
  TurnSeat = seat;
  if (!On(Aid::TurnMark) || seat < 1 || seat > 3) {
    turnMark->hide();
    return;
  }
  turnMark->move(kTurnMarkPlaces[seat]);
  turnMark->show();
  turnMark->raise();
}

void PlayAids::HideCounts() {
  for (int seat = 1; seat <= 3; ++seat)
    countLabels[seat]->hide();
}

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
  const QPoint at = Window.tableView->viewport()->mapTo(Window.centralWidget(), Window.tableView->mapFromScene(QPointF(x, y)));
  cursorMark->move(at.x(), human->OriginTop() + kCardHeight + kCursorGap);
  cursorMark->show();
  cursorMark->raise();
}

bool PlayAids::ScoreTableKey(QObject* watched, int key) {
  ScoreDialog* table = Window.ScoreWindow();
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!On(Aid::Keyboard) || table == nullptr || !table->isVisible() || widget == nullptr || widget->window() != table)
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
