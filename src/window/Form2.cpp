// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Form2.h"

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
#include "window/JetButton.h"
#include "window/ScoreGrid.h"
#include "window/ScoreTableModel.h"
#include "window/ScreenCentring.h"
#include "window/WindowManagerHints.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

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

// Model is made here as a child of the dialog, so Qt deletes it with the window. The labels, grid
// and buttons wait for CreateContent, which is why the two button pictures are kept as members
// until then.
TForm2::TForm2(const QPixmap& buttonUp, const QPixmap& buttonDown, QWidget* parent)
    : QDialog(parent), Model(new TScoreTableModel(this)), ButtonUp(buttonUp), ButtonDown(buttonDown) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(WindowTexts::ScoreTitle());
  setFixedSize(kClientWidth, kClientHeight);
  setFont(SongFont(kFontPixelSize));
  setModal(true);
  ScreenCentring::Install(*this);
  OfferOnly(*this, FrameAction::Move);
}

void TForm2::CreateContent() {
  // StringGrid1 doubles as the mark that the content exists. ShowTable calls this every time, and
  // without the check a second showing would stack new widgets over the old ones.
  if (StringGrid1) return;
  CreateTitle();
  CreateGrid();
  CreateButtons();
}

void TForm2::CreateTitle() {
  Label1 = new QLabel(WindowTexts::ScoreTitle(), this);
  QFont title = KaiFont(kTitlePixelSize);
  title.setBold(true);
  title.setUnderline(true);
  Label1->setFont(title);
  // The label's own palette is copied and only its text colour changed, so the other colours stay
  // as they were.
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, kTitleColor);
  Label1->setPalette(blue);
  Label1->move(160, 8);
  // No layout manages this label, so it has to take its size from its text. This comes after
  // setFont, because the size depends on the larger bold font.
  Label1->adjustSize();
}

void TForm2::CreateGrid() {
  StringGrid1 = new ScoreGrid(kRowHeight, this);
  // The grid ends at 32 + 209 = 241, which leaves 20 pixels above the buttons at 261.
  StringGrid1->setGeometry(0, 32, 425, 209);
  StringGrid1->setModel(Model);
  StringGrid1->setFont(SongFont(kGridPixelSize));
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setStyleSheet(kGridStyle);
  StringGrid1->verticalHeader()->setFixedWidth(kRoundColumnWidth);
  StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid1->horizontalHeader()->setFixedHeight(kRowHeight);
  // The columns share the width left beside the row header, so none of them needs a width of its
  // own.
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void TForm2::CreateButtons() {
  Button1 = new TJetButton(WindowTexts::ContinuePlaying(), this);
  Button1->move(120, 261);
  Button2 = new TJetButton(WindowTexts::StopPlaying(), this);
  Button2->move(224, 261);
  // The pictures come from the constructor's copies, and both buttons share the same pair.
  for (TJetButton* button : {Button1, Button2}) {
    button->SetBitmapUp(ButtonUp);
    button->SetBitmapDown(ButtonDown);
  }
  connect(Button1, &TJetButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &TJetButton::clicked, this, &TForm2::Button2Click);
}

// The model gets the book and is refreshed before the grid scrolls, so that the newest rows are
// those of this book. The call returns as soon as the window is up; the answer arrives later
// through the finished signal.
void TForm2::ShowTable(const TScoreBook& scores) {
  CreateContent();
  Model->SetBook(&scores);
  Model->Refresh();
  StringGrid1->ShowNewestRows();
  // This replaces the application-wide modality set by the constructor. It has to come before
  // show, since Qt does not apply a new modality to a window that is already visible.
  setWindowModality(Qt::WindowModal);
  show();
  raise();
  activateWindow();
}

void TForm2::Button1Click() {
  // The method can be called directly, so the pointer is checked for the time before the first
  // ShowTable, and a disabled button refuses the call just as it would refuse a click.
  if (Button1 && Button1->isEnabled()) Answer(TScoreAnswer::Continue);
}

void TForm2::Button2Click() {
  if (Button2 && Button2->isEnabled()) Answer(TScoreAnswer::Stop);
}

void TForm2::Abandon() {
  // A hidden window has no question open, so nothing is answered and finished is not emitted.
  if (isVisible()) Answer(TScoreAnswer::Stop);
}

// Both buttons and Abandon end here. The first answer hides the window, so a second one finds it
// invisible and is dropped; each showing therefore gives one result.
void TForm2::Answer(TScoreAnswer answer) {
  if (!isVisible()) return;
  // Closing stays set while done runs, so that closeEvent accepts a close event sent from inside
  // it. Handlers connected directly to finished also run before the flag is cleared.
  Closing = true;
  done(static_cast<int>(answer));
  Closing = false;
}

// Only the buttons close the window: Escape and the window manager's close are refused.
void TForm2::keyPressEvent(QKeyEvent* event) {
  // QDialog would turn Escape into a reject, which is not a choice made with either button. Other
  // keys keep their usual handling.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // A close request that did not come from Answer is ignored and leaves the window open.
  if (Closing)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace landlord
