// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScoreDialog.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "graphics/Fonts.h"
#include "window/PictureButton.h"
#include "window/ScoreGrid.h"
#include "window/ScoreTableModel.h"
#include "window/ScreenCentring.h"
#include "window/WindowManagerHints.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

// Shows the score table and takes the human's choice to go on or stop. The constructor sets up
// only the window; the first ShowTable builds title, grid and buttons, and later calls reuse them
// with fresh rows. The buttons and Abandon all end in Answer, which closes the dialog with the
// ScoreAnswer as its result code. The Closing flag is set only during that call, and closeEvent
// refuses any close that comes without it.
constexpr int kFontPixelSize = 12;
constexpr int kTitlePixelSize = 21;
constexpr int kGridPixelSize = 15;
constexpr int kRowHeight = 24;
constexpr int kRoundColumnWidth = 64;
const QColor kTitleColor(Qt::blue);
const QString kGridStyle = QStringLiteral(
    "QHeaderView::section { background-color: silver; border: 1px solid gray; }"
    "QTableView { gridline-color: gray; }"
    "QTableCornerButton::section { background-color: silver; border: 1px solid gray; }");

}  // namespace

ScoreDialog::ScoreDialog(const QPixmap& buttonUp, const QPixmap& buttonDown, QWidget* parent)
    : QDialog(parent), Model(new ScoreTableModel(this)), ButtonUp(buttonUp), ButtonDown(buttonDown) {
  // CustomizeWindowHint turns off the default title bar controls, so just the title is asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(WindowTexts::ScoreTitle());
  setFixedSize(kClientWidth, kClientHeight);
  setFont(SongFont(kFontPixelSize));
  setModal(true);
  ScreenCentring::Install(*this);
  OfferOnly(*this, FrameAction::Move);
}

void ScoreDialog::CreateContent() {
  // The grid's pointer doubles as the sign that the content exists; without this check each
  // showing would add a second set of widgets.
  if (scoreGrid) return;
  CreateTitle();
  CreateGrid();
  CreateButtons();
}

void ScoreDialog::CreateTitle() {
  titleLabel = new QLabel(WindowTexts::ScoreTitle(), this);
  QFont title = KaiFont(kTitlePixelSize);
  title.setBold(true);
  title.setUnderline(true);
  titleLabel->setFont(title);
  QPalette blue = titleLabel->palette();
  blue.setColor(QPalette::WindowText, kTitleColor);
  titleLabel->setPalette(blue);
  titleLabel->move(160, 8);
  titleLabel->adjustSize();
}

void ScoreDialog::CreateGrid() {
  scoreGrid = new ScoreGrid(kRowHeight, this);
  scoreGrid->setGeometry(0, 32, 425, 209);
  scoreGrid->setModel(Model);
  scoreGrid->setFont(SongFont(kGridPixelSize));
  scoreGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  scoreGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  scoreGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  scoreGrid->setStyleSheet(kGridStyle);
  scoreGrid->verticalHeader()->setFixedWidth(kRoundColumnWidth);
  scoreGrid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  scoreGrid->horizontalHeader()->setFixedHeight(kRowHeight);
  // The columns share the width that the round numbers' column leaves: at most 425 - 64 = 361
  // pixels.
  scoreGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void ScoreDialog::CreateButtons() {
  continueButton = new PictureButton(WindowTexts::ContinuePlaying(), this);
  continueButton->Place({120, 261}, PictureButton::Growth::Leftward);
  stopButton = new PictureButton(WindowTexts::StopPlaying(), this);
  stopButton->Place({224, 261}, PictureButton::Growth::Rightward);
  for (PictureButton* button : {continueButton, stopButton}) {
    button->SetBitmapUp(ButtonUp);
    button->SetBitmapDown(ButtonDown);
  }
  connect(continueButton, &PictureButton::clicked, this, &ScoreDialog::ContinuePlaying);
  connect(stopButton, &PictureButton::clicked, this, &ScoreDialog::StopPlaying);
}

void ScoreDialog::ShowTable(const ScoreBook& scores) {
  CreateContent();
  Model->SetBook(&scores);
  // The model is refreshed before the grid scrolls, so that the newest round already has its row
  // when ShowNewestRows looks for the end.
  Model->Refresh();
  scoreGrid->ShowNewestRows();
  // Replaces the application-wide modality that setModal gave in the constructor, blocking just
  // the parent window's chain. It has to come before show, since Qt does not apply a change of
  // modality to a window already visible.
  setWindowModality(Qt::WindowModal);
  show();
  raise();
  activateWindow();
}

void ScoreDialog::ContinuePlaying() {
  // Callers other than the button can come here too, so the button's state is checked: before the
  // content is built, or while the button is disabled, nothing happens.
  if (continueButton && continueButton->isEnabled()) Answer(ScoreAnswer::Continue);
}

void ScoreDialog::StopPlaying() {
  if (stopButton && stopButton->isEnabled()) Answer(ScoreAnswer::Stop);
}

void ScoreDialog::Abandon() {
  // Counts as Stop whether or not the stop button is enabled, and does nothing when no table is
  // open.
  if (isVisible()) Answer(ScoreAnswer::Stop);
}

void ScoreDialog::Answer(ScoreAnswer answer) {
  // A hidden dialog has no question open, so a second answer after the first is dropped and done
  // runs once for each showing.
  if (!isVisible()) return;
  Closing = true;
  done(static_cast<int>(answer));
  Closing = false;
}

// Only the buttons close the window: Escape and the window manager's close are refused.
void ScoreDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void ScoreDialog::closeEvent(QCloseEvent* event) {
  if (Closing)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace landlord
