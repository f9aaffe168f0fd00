// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's components at their places, and its menu.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "game/RoundDriver.h"
#include "graphics/Fonts.h"
#include "graphics/PictureNames.h"
#include "graphics/TableView.h"
#include "window/LazyPicture.h"
#include "window/MainWindow.h"
#include "window/PictureButton.h"
#include "window/WindowPictures.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

constexpr int kBadgeWidth = 50;
constexpr int kBadgeHeight = 26;
constexpr int kPassWidth = 55;
constexpr int kPassHeight = 20;
constexpr int kPlateWidth = 67;
constexpr int kPlateHeight = 25;
constexpr int kPlatePixelSize = 16;
// The status bar fills the client area below the table: kTableHeight 442 + 19 = 461, which is
// kClientHeight. Change the three together.
constexpr int kStatusHeight = 19;
constexpr std::array<int, 3> kPanelWidths = {70, 100, 200};  // the fourth takes the rest
// Both place lists are indexed by seat number, so entry 0 only fills the gap. Seat 1's badge and
// plate share their right edge (427 + 50 = 410 + 67 = 477), and seat 2's share their left edge at
// 102.
constexpr std::array<QPoint, 4> kBadgePlaces = {QPoint(), {427, 25}, {102, 25}, {56, 380}};
constexpr std::array<QPoint, 4> kPlatePlaces = {QPoint(), {410, 56}, {102, 56}, {40, 408}};

// The parent owns the label. The explicit hide() matters: without it, showing the window would
// show the picture too.
QLabel* HiddenPicture(QWidget* parent, const char* picture, QRect place) {
  auto* image = new LazyPicture(picture, parent);
  image->setGeometry(place);
  image->hide();
  return image;
}

PictureButton* HiddenButton(QWidget* parent, const QString& caption, QPoint place,
                            PictureButton::Growth growth) {
  auto* button = new PictureButton(caption, parent);
  button->Place(place, growth);
  button->SetBitmapUp(ButtonUpPicture());
  button->SetBitmapDown(ButtonDownPicture());
  button->hide();
  return button;
}

}  // namespace

void MainWindow::CreateTable(QWidget* client) {
  // The view has to be the first child made here, because later siblings stack above it and the
  // badges and plates lie over the table. Stage() also reads this pointer, so CreateTable must run
  // before CreateScreen.
  tableView = new TableView(client);
  tableView->setGeometry(0, 0, kClientWidth, kTableHeight);
  tableView->SetDisplayFontPicture(true);
  connect(tableView, &TableView::DoubleClicked, this, &MainWindow::TableDoubleClicked);
  for (int seat = 1; seat <= 3; ++seat)
    landlordBadges[seat] = HiddenPicture(client, kLandlordBadgePicture,
                                         QRect(kBadgePlaces[seat], QSize(kBadgeWidth, kBadgeHeight)));
  for (int seat = 1; seat <= 3; ++seat) {
    auto* plate = new QToolButton(client);
    plate->setAutoRaise(true);
    // A click on a plate must not take the keyboard focus away from where typed keys are going.
    plate->setFocusPolicy(Qt::NoFocus);
    plate->setFont(SongFont(kPlatePixelSize));
    plate->setText(WindowTexts::StartingPlate(seat));
    plate->setGeometry(QRect(kPlatePlaces[seat], QSize(kPlateWidth, kPlateHeight)));
    plate->hide();
    namePlates[seat] = plate;
  }
  // Each upper Pass badge sits 6 pixels to the inner side of its seat's landlord badge: 102 + 50 +
  // 6 = 158 for seat 2, and 366 + 55 + 6 = 427 for seat 1.
  passBadges[2] = HiddenPicture(client, kPassBadgePicture, QRect(158, 25, kPassWidth, kPassHeight));
  passBadges[1] = HiddenPicture(client, kPassBadgePicture, QRect(366, 25, kPassWidth, kPassHeight));
  passBadges[3] = HiddenPicture(client, kPassBadgePicture, QRect(263, 237, kPassWidth, kPassHeight));
}

// Must run before CreateScreen, whose ConnectButtons connects the three buttons set here.
void MainWindow::CreateButtons(QWidget* client) {
  using Growth = PictureButton::Growth;
  // The two bidding buttons stand side by side, so they are given opposite growth directions, away
  // from each other.
  takeButton = HiddenButton(client, WindowTexts::ButtonCaption(kTakeCaption), {217, 296}, Growth::Leftward);
  declineButton =
      HiddenButton(client, WindowTexts::ButtonCaption(kDeclineCaption), {289, 296}, Growth::Rightward);
  playButton = HiddenButton(client, WindowTexts::ButtonCaption(kPlayCaption), {257, 296}, Growth::BothWays);
}

void MainWindow::CreateStatusBar(QWidget* client) {
  auto* bar = new QStatusBar(client);
  bar->setSizeGripEnabled(false);
  bar->setGeometry(0, kTableHeight, kClientWidth, kStatusHeight);
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(bar);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 3) panel->setFixedWidth(kPanelWidths[i]);
    // Only the last panel has a stretch factor, so it takes the width the three fixed ones leave.
    // It carries the notices and the credit line, while panel 2 holds the deal number and stake.
    bar->addPermanentWidget(panel, i < 3 ? 0 : 1);
    statusPanels[i] = panel;
  }
}

void MainWindow::CreateMenu() {
  QMenu* g1 = menuBar()->addMenu(WindowTexts::GameMenu());
  gameMenu = g1;
  newGameAction = g1->addAction(WindowTexts::NewGame(), this, &MainWindow::NewGame);
  newGameAction->setShortcut(Qt::Key_F2);
  scoresAction = g1->addAction(WindowTexts::ShowScores(), this, &MainWindow::ShowScores);
  // Actions appear in the order they are added, so this call's place puts the round commands
  // between the scores and the settings.
  CreateRoundMenu(g1);
  QMenu* n9 = g1->addMenu(WindowTexts::SettingsMenu());
  settingsMenu = n9;
  titleAction = n9->addAction(WindowTexts::ShowTitle(), this, &MainWindow::ToggleTitle);
  titleAction->setCheckable(true);
  titleAction->setChecked(true);
  QMenu* levels = n9->addMenu(WindowTexts::ComputerLevelMenu());
  // An action group is exclusive by default, so checking one level unchecks the others.
  auto* levelGroup = new QActionGroup(levels);
  for (const PlayerKind kind : {PlayerKind::Classic, PlayerKind::Fair, PlayerKind::Expert}) {
    QAction* action = levels->addAction(WindowTexts::ComputerLevelName(kind), this, [this, kind] { SetComputerLevel(kind); });
    action->setCheckable(true);
    action->setActionGroup(levelGroup);
    // The enum value is the index, so the three kinds must stay numbered 0 to 2 to fit
    // levelActions.
    levelActions[static_cast<int>(kind)] = action;
  }
  // setChecked does not emit triggered, so this marks the entry without calling SetComputerLevel.
  levelActions[static_cast<int>(PlayerKind::Classic)]->setChecked(true);
  g1->addSeparator();
  exitAction = g1->addAction(WindowTexts::Exit(), this, &MainWindow::Exit);
  QMenu* a1 = menuBar()->addMenu(WindowTexts::AboutMenu());
  helpAction = a1->addAction(WindowTexts::Help(), this, &MainWindow::ShowHelp);
  helpAction->setShortcut(Qt::Key_F1);
  a1->addSeparator();
  aboutAction = a1->addAction(WindowTexts::About(), this, &MainWindow::ShowAbout);
}

}  // namespace landlord
