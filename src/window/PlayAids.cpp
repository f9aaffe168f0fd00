// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PlayAids.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "desktop/RegistryStrings.h"
#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "game/ScoreBook.h"
#include "graphics/Fonts.h"
#include "graphics/PictureCache.h"
#include "graphics/QtCardStage.h"
#include "graphics/TableView.h"
#include "seats/SeatView.h"
#include "window/DisplayTexts.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/QtRoundScreen.h"
#include "window/ScoreDialog.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"
#include "window/ZoomView.h"

namespace landlord {
namespace {

// Turns the round's events into labels and strips laid over the table, and keeps the switches for
// them. The constructor builds the widgets before it reads the settings; AddSettings then makes
// menu items from the values read. Moment, TurnMade and RoundSettingUp bring the events in and
// update shared state such as CountsShown, KeptTaken, KeptPictures and TurnSeat. The show
// functions test their aid's switch against that state, and SetOn calls them again, so a switch
// changed in mid-round acts on what the events have recorded so far.
constexpr QPoint kHintPlace{329, 296};  // to the right of the play button, as the bid buttons stand
constexpr int kCountWidth = 67;
constexpr int kCountHeight = 20;
constexpr int kCountPixelSize = 14;
// Entry 0 is a filler, so seats 1 to 3 index the array directly; kTurnMarkPlaces is built the same
// way.
constexpr std::array<QPoint, 4> kCountPlaces = {QPoint(), {410, 82}, {102, 82}, {22, 330}};
// Indexed by the value of Aid, so the order must match the enum. These are also the stored names:
// changing one loses the choice remembered under it.
const std::array<QString, PlayAids::kAidCount> kValueNames = {
    QStringLiteral("HintButton"),      QStringLiteral("CardCounts"), QStringLiteral("SelectionFeedback"),
    QStringLiteral("KeyboardPlay"),    QStringLiteral("TurnMark"),   QStringLiteral("RoundSummary"),
    QStringLiteral("RecordStatistics"), QStringLiteral("CardCounter"),       QStringLiteral("KeptCardsShown"),
    QStringLiteral("ReadableTable")};
constexpr QRect kResultPlace{138, 228, 300, 56};
constexpr int kResultPixelSize = 18;
const QString kPaceValueName = QStringLiteral("Pace");
// Indexed by the value of Pace, for reading as well as writing.
const std::array<QString, 3> kPaceNames = {QStringLiteral("fast"), QStringLiteral("normal"),
                                           QStringLiteral("slow")};
constexpr int kTurnMarkSize = 18;
constexpr int kTurnMarkPixelSize = 16;
// Left of each seat's name plate.
constexpr std::array<QPoint, 4> kTurnMarkPlaces = {QPoint(), {392, 59}, {84, 59}, {22, 411}};
constexpr int kCursorWidth = 15;  // a card's visible strip
constexpr int kCursorHeight = 14;
constexpr QRect kCounterPlace{118, 0, 340, 24};  // between the computers' badges, above the kept cards
constexpr int kCounterPixelSize = 11;
// The kept cards at half the sprites' size, side by side at the top's middle, under the counter.
constexpr int kKeptWidth = kCardWidth / 2;
constexpr int kKeptHeight = kCardHeight / 2;
constexpr int kKeptGap = 3;
// Centres three half-size cards and two gaps on x = 288, the centre shared by the counter (118 +
// 340 / 2) and the result panel (138 + 300 / 2).
constexpr QRect kKeptPlace{288 - (3 * kKeptWidth + 2 * kKeptGap) / 2, 26, 3 * kKeptWidth + 2 * kKeptGap, kKeptHeight};

QLabel* MarkLabel(QWidget* parent, const QString& text, QSize size) {
  auto* mark = new QLabel(text, parent);
  mark->setAlignment(Qt::AlignCenter);
  mark->setStyleSheet(QStringLiteral("color: #ffd700;"));
  mark->resize(size);
  mark->hide();
  return mark;
}

}  // namespace

// The window's central widget, table view, stage and screen must exist before this runs: the
// widgets are built on the first two, and a remembered pace other than normal is applied to the
// others.
PlayAids::PlayAids(MainWindow& window) : QObject(&window), Window(window) {
  CreateTurnWidgets(*Window.centralWidget());
  CreateRoundEndWidgets(*Window.centralWidget());
  CreateTableWidgets(*Window.centralWidget());
  ReadSettings();
  PlaceBadges();
}

// The hint button, the count labels, the keyboard's cursor and the turn mark.
void PlayAids::CreateTurnWidgets(QWidget& client) {
  hintButton = new PictureButton(WindowTexts::HintCaption(), &client);
  hintButton->move(kHintPlace);
  hintButton->SetBitmapUp(ButtonUpPicture());
  hintButton->SetBitmapDown(ButtonDownPicture());
  hintButton->hide();
  connect(hintButton, &PictureButton::clicked, this, &PlayAids::Hint);
  for (int seat = 1; seat <= 3; ++seat) {
    auto* label = new QLabel(&client);
    label->setFont(SongFont(kCountPixelSize));
    label->setStyleSheet(QStringLiteral("color: #f4f0c8;"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(QRect(kCountPlaces[seat], QSize(kCountWidth, kCountHeight)));
    label->hide();
    countLabels[seat] = label;
  }
  cursorMark = MarkLabel(&client, QStringLiteral("\u25B2"), {kCursorWidth, kCursorHeight});
  turnMark = MarkLabel(&client, QStringLiteral("\u25B6"), {kTurnMarkSize, kTurnMarkSize});
  turnMark->setFont(SongFont(kTurnMarkPixelSize));
  counterStrip = new QLabel(&client);
  counterStrip->setGeometry(kCounterPlace);
  counterStrip->setAlignment(Qt::AlignCenter);
  counterStrip->setFont(SongFont(kCounterPixelSize));
  counterStrip->setStyleSheet(QStringLiteral("color: #f4f0c8; background-color: rgba(0, 0, 0, 110);"));
  // ShowCounter fills this label with an HTML table.
  counterStrip->setTextFormat(Qt::RichText);
  counterStrip->hide();
  keptStrip = new QLabel(&client);
  keptStrip->setGeometry(kKeptPlace);
  keptStrip->hide();
}

// The result panel with its timer (a click on the table or the panel ends it), and the statistics.
void PlayAids::CreateRoundEndWidgets(QWidget& client) {
  resultPanel = new QLabel(&client);
  resultPanel->setGeometry(kResultPlace);
  resultPanel->setAlignment(Qt::AlignCenter);
  resultPanel->setFont(SongFont(kResultPixelSize));
  resultPanel->setStyleSheet(
      QStringLiteral("color: #ffd700; background-color: rgba(0, 0, 0, 150); border: 1px solid #ffd700;"));
  resultPanel->hide();
  resultPanel->installEventFilter(this);
  // Mouse presses on a scrolling view are delivered to its viewport, so the filter goes there and
  // not on the view itself.
  Window.tableView->viewport()->installEventFilter(this);
  SummaryTimer.setSingleShot(true);
  SummaryTimer.setInterval(kSummaryMs);
  connect(&SummaryTimer, &QTimer::timeout, this, &PlayAids::EndSummary);
  statisticsDialog = new StatisticsDialog(&Window);
  connect(statisticsDialog->resetButton, &QPushButton::clicked, this, &PlayAids::ResetStatistics);
}

void PlayAids::ReadSettings() {
  // Without a key path the defaults stand: aids off and normal pace.
  if (KeyPath().isEmpty()) return;
  for (int i = 0; i < kAidCount; ++i)
    Enabled[i] = ReadRegString(KeyPath(), kValueNames[i]) == QStringLiteral("1");
  const QString pace = ReadRegString(KeyPath(), kPaceValueName);
  // A text that matches none of the names leaves the pace at normal.
  for (int i = 0; i < 3; ++i)
    if (pace == kPaceNames[i]) Speed = static_cast<Pace>(i);
  if (Speed != Pace::Normal) ApplyPace();
  Record = RoundStatistics::Remembered(KeyPath());
}

QString PlayAids::KeyPath() const {
  return QString::fromStdString(DisplayTexts().RegKeyPath);
}

void PlayAids::AddSettings(QMenu& menu) {
  // The aids stand in the menu in their order.
  for (int i = 0; i < kAidCount; ++i) {
    const Aid aid = static_cast<Aid>(i);
    QAction* action = menu.addAction(WindowTexts::AidName(i), this, [this, aid](bool on) { SetOn(aid, on); });
    action->setCheckable(true);
    action->setChecked(Enabled[i]);
    aidActions[i] = action;
  }
  // Made here but placed by OfferStatistics, which puts it in the game menu and not in this one.
  statisticsAction = new QAction(WindowTexts::StatisticsMenu(), this);
  connect(statisticsAction, &QAction::triggered, this, &PlayAids::ShowStatistics);
  OfferStatistics(On(Aid::Statistics));
  QMenu* paces = menu.addMenu(WindowTexts::PaceMenu());
  auto* group = new QActionGroup(paces);
  for (const Pace pace : {Pace::Fast, Pace::Normal, Pace::Slow}) {
    const int i = static_cast<int>(pace);
    QAction* action = paces->addAction(WindowTexts::PaceName(i), this, [this, pace] { SetPace(pace); });
    action->setCheckable(true);
    // The group is exclusive, so checking one pace unchecks the others, and SetPace need check
    // just the new one.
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
  // Both values are set on every change, so leaving one pace undoes it: going from slow to fast
  // halves the step and also takes the 1000 ms pause back to 0.
  Window.Stage().SetStepInterval(Speed == Pace::Fast ? step / 2 : step);
  Window.Screen().SetAfterPlayPause(Speed == Pace::Slow ? kSlowPauseMs : 0);
}

void PlayAids::SetOn(Aid aid, bool on) {
  const int i = static_cast<int>(aid);
  // The flag changes first because the functions called below read it through On.
  Enabled[i] = on;
  if (aidActions[i] != nullptr) aidActions[i]->setChecked(on);
  if (!KeyPath().isEmpty())
    WriteRegString(KeyPath(), kValueNames[i], on ? QStringLiteral("1") : QStringLiteral("0"));
  if (aid == Aid::Table) ApplyReadableTable();
  if (!Window.GameCreated()) return;
  PlayButtonShown(Window.Driver().PlayButton());
  if (CountsShown) ShowCounts();
  // MarkTurn records the seat even while its aid is off, so switching it on in mid-turn finds the
  // right seat.
  if (aid == Aid::TurnMark) MarkTurn(TurnSeat);
  if (aid == Aid::Summary) ShowMultiple();
  if (aid == Aid::Statistics) OfferStatistics(on);
  if (aid == Aid::Counter) ShowCounter();
  if (aid == Aid::Kept) ShowKept();
  // With the switch off ShowCounts returns early and leaves the labels as they are, so they are
  // hidden here. The counter and the kept strip hide themselves.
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
      // Must be set before ShowCounts below: from now on UnseenCounts takes the landlord's known
      // cards off.
      KeptTaken = true;
      KeptPictures.clear();
      for (int i = 1; i <= kKeptCardCount; ++i) {
        // The names are copied now, so ShowKept can redraw later without asking the table again.
        // An empty kept area is skipped.
        const CardArea& kept = Window.Table().Kept(i);
        if (kept.Count() > 0) KeptPictures << QString::fromStdString(kept.GetCard(1)->PictureName());
      }
      ShowKept();
      ShowCounts();
      ShowMultiple();
      break;
    case ScreenMoment::PlayStarted:
      ShowMultiple();
      HideMark();
      break;
    case ScreenMoment::TurnStarting:
      SayInStatus({});
      ShowCounts();
      MarkTurn(seat);
      MarkPlayToBeat();
      break;
    case ScreenMoment::ScoreTable:
      HideMark();
      // With the list empty, ShowKept hides the strip.
      KeptPictures.clear();
      ShowKept();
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
  // Brings the counts up to date as soon as the turn is made, without waiting for the next
  // TurnStarting.
  ShowCounts();
  MarkPlayToBeat();
}

void PlayAids::RoundSettingUp() {
  // Until the next Dealt or LandlordChosen this keeps the counts and the counter hidden, even if
  // their switches are turned on.
  CountsShown = false;
  KeptTaken = false;
  KeptPictures.clear();
  keptStrip->hide();
  HideMark();
  // CountRound skips a round when the number of rows equals CountedRecords. With one round counted
  // and the book then emptied, the next first round would again make one row and be missed without
  // this reset.
  if (Window.GameCreated() && Window.Driver().Scores().RecordCount() == 0) CountedRecords = 0;
  HideCounts();
  MarkTurn(0);
  Window.SetStatusMultiple({});
  // A result still standing belongs to a game given up.
  SummaryTimer.stop();
  resultPanel->hide();
  // Drops the waiting callback, so neither a click nor the timer can open the old game's score
  // table during the new round.
  PendingTable = {};
  SayInStatus({});
  Cycle.Reset();
}

void PlayAids::ShowCounts() {
  // Comes before the test because the counter has its own switch and must follow the cards even
  // when the count labels are off.
  ShowCounter();
  if (!On(Aid::Counts) || !CountsShown || !Window.GameCreated()) return;
  for (int seat = 1; seat <= 3; ++seat) {
    countLabels[seat]->setText(WindowTexts::CardCount(Window.Table().Hand(seat).Count()));
    countLabels[seat]->show();
    countLabels[seat]->raise();
  }
}

// Seat 0: no seat is to move.
void PlayAids::MarkTurn(int seat) {
  TurnSeat = seat;
  // Any number outside 1 to 3 hides the mark, so the filler place at index 0 is not used.
  if (!On(Aid::TurnMark) || seat < 1 || seat > 3) {
    turnMark->hide();
    return;
  }
  turnMark->move(kTurnMarkPlaces[seat]);
  turnMark->show();
  turnMark->raise();
}

void PlayAids::HideCounts() {
  counterStrip->hide();
  for (int seat = 1; seat <= 3; ++seat)
    countLabels[seat]->hide();
}

std::array<int, 16> PlayAids::UnseenCounts() const {
  std::array<int, 16> counts{};
  if (!Window.GameCreated()) return counts;
  const SeatView view = Window.Driver().ViewOf(kHumanSeat);
  const CardTally unseen = view.Unseen();
  const CardTally kept = KeptTaken ? view.KnownOf(view.Landlord) : CardTally();
  // With two cards of a value unseen and one of them known to be the landlord's, the count is 1.
  // The lower bound of 0 covers known cards that are not among the unseen.
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    counts[value] = std::max(unseen.CountOf(value) - kept.CountOf(value), 0);
  return counts;
}

// Two rows: the values, and how many of each are still unseen (greyed at none).
void PlayAids::ShowCounter() {
  if (!On(Aid::Counter) || !CountsShown || !Window.GameCreated()) {
    counterStrip->hide();
    return;
  }
  const std::array<int, 16> counts = UnseenCounts();
  QString names;
  QString numbers;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    const QString colour = counts[value] == 0 ? QStringLiteral(" style=\"color:#808080\"") : QString();
    names += QStringLiteral("<td align=center%1>%2</td>").arg(colour, WindowTexts::CounterValue(value));
    numbers += QStringLiteral("<td align=center%1><b>%2</b></td>").arg(colour).arg(counts[value]);
  }
  // Both rows go in with a single arg call, so a percent sign inside a caption is not read as a
  // place marker.
  counterStrip->setText(QStringLiteral("<table cellspacing=0 cellpadding=0 width=100%><tr>%1</tr><tr>%2</tr></table>")
                            .arg(names, numbers));
  counterStrip->show();
  counterStrip->raise();
}

void PlayAids::RedrawPictures() {
  // isHidden asks about the strip itself, so it is redrawn even while its window is not on screen.
  if (!keptStrip->isHidden()) ShowKept();
}

// The pictures drawn for the ratio the strip is shown at and smoothly halved.
void PlayAids::ShowKept() {
  if (!On(Aid::Kept) || KeptPictures.isEmpty()) {
    keptStrip->hide();
    return;
  }
  const qreal ratio = ZoomView::ShownPixelRatio(*keptStrip);
  QPixmap strip(kKeptPlace.size() * ratio);
  // At ratio 2 the pixmap has twice the pixels each way, and this lets the painting below keep to
  // logical coordinates.
  strip.setDevicePixelRatio(ratio);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < KeptPictures.size(); ++i) {
    const QImage& face = PictureCache::Instance().Picture(KeptPictures[i], ratio);
    // Card i starts at i times (kKeptWidth + 3), and the target rectangle scales the face to half
    // size.
    painter.drawImage(QRectF(i * (kKeptWidth + kKeptGap), 0, kKeptWidth, kKeptHeight), face);
  }
  // Painting has to end before the label takes the pixmap, which must not be copied while a
  // painter is active on it.
  painter.end();
  keptStrip->setPixmap(strip);
  keptStrip->show();
  keptStrip->raise();
}

}  // namespace landlord
