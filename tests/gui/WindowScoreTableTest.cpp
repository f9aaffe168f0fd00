// SPDX-License-Identifier: GPL-3.0-or-later
// The score table window over the score book: headings, rows, the newest row in view, and the two
// buttons as the only way out.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "window/ScoreDialog.h"
#include "window/PictureButton.h"
#include "window/ScoreGrid.h"
#include "window/ScoreTableModel.h"

namespace landlord {
namespace {

// Drives the score table window from a ScoreBook and checks what it shows and how it closes. The
// fixture owns the book, the dialog and the list of answers: Record fills the book, ShowAndThen
// opens the window, runs the test's two steps and closes it, and the finished signal adds each
// result to Answers. Texts are read straight from the model, while the scrolling tests measure row
// rectangles in the grid's viewport. Seats run from 1 to 3, so the names keep a placeholder at
// index 0.
const SeatNameList kNames = {"", "乐乐", "笨笨", "玩家"};

class ScoreTableTest : public ::testing::Test {
 protected:
  void Record(int winner, int landSeat, int bombs) {
    RoundOutcome outcome;
    outcome.Winner = winner;
    outcome.LandSeat = landSeat;
    outcome.BombCount = bombs;
    // One doubling for each bomb: none gives 1, one gives 2, two give 4.
    outcome.Multiple = 1 << bombs;
    outcome.LandlordName = kNames[landSeat];
    Book.Record(outcome, kNames);
  }
  // Columns count from 1 here and in Cell, where column 0 is the row's own heading; the model
  // counts from 0, so column 1 is its section 0.
  QString Heading(int column) const { return Dialog.Model->headerData(column - 1, Qt::Horizontal).toString(); }
  QString Cell(int row, int column) const {
    if (column == 0) return Dialog.Model->headerData(row - 1, Qt::Vertical).toString();
    return Dialog.Model->index(row - 1, column - 1).data().toString();
  }
  ScoreTableTest() {
    QObject::connect(&Dialog, &QDialog::finished, [this](int result) { Answers.push_back(result); });
  }
  // Shows the table and, once it is up, runs Check and then Act; the table is closed at the end.
  void ShowAndThen(const std::function<void()>& check, const std::function<void()>& act) {
    Dialog.ShowTable(Book);
    // Lets work queued by showing the window finish before check looks at it; the second call does
    // the same for act before visibility is tested.
    QCoreApplication::processEvents();
    check();
    act();
    QCoreApplication::processEvents();
    if (Dialog.isVisible()) Dialog.ContinuePlaying();  // never leave the window up
  }
  int LastAnswer() const { return Answers.empty() ? -1 : Answers.back(); }

  ScoreBook Book;
  ScoreDialog Dialog{QPixmap(), QPixmap()};
  std::vector<int> Answers;
};

TEST_F(ScoreTableTest, GridShowsRunningTotalsLandlordAndBombs) {
  Record(3, 3, 0);  // the human landlord wins: +6, the others -3
  Record(1, 3, 1);  // and loses with one bomb: -12, the others +6
  Dialog.Model->SetBook(&Book);
  EXPECT_EQ(Dialog.Model->rowCount(), 2);
  const std::vector<QString> headings = {"乐乐", "笨笨", "玩家", "地主", "炸弹数"};
  for (int column = 1; column <= 5; ++column)
    EXPECT_EQ(Heading(column), headings[column - 1]);
  // The second row adds to the first: -3 + 6 = 3 for the two others and 6 - 12 = -6 for the
  // landlord. A round without bombs has a blank bomb cell.
  const std::vector<std::vector<QString>> rows = {{"第1局", "-3", "-3", "6", "玩家", ""},
                                                  {"第2局", "3", "3", "-6", "玩家", "1"}};
  for (int row = 1; row <= 2; ++row)
    for (int column = 0; column <= 5; ++column)
      EXPECT_EQ(Cell(row, column), rows[row - 1][column]) << "row " << row << " column " << column;
}

TEST_F(ScoreTableTest, EachButtonAnswersAndCloses) {
  Record(3, 3, 0);
  struct Case {
    PictureButton* ScoreDialog::*Button;
    ScoreAnswer Answer;
  };
  for (Case c : {Case{&ScoreDialog::continueButton, ScoreAnswer::Continue}, Case{&ScoreDialog::stopButton, ScoreAnswer::Stop}}) {
    // Both cases share one dialog and one list, so the list is emptied for the comparison below to
    // see exactly one answer per showing.
    Answers.clear();
    ShowAndThen([] {}, [&] { QTest::mouseClick(Dialog.*c.Button, Qt::LeftButton); });
    EXPECT_EQ(Answers, std::vector<int>{static_cast<int>(c.Answer)});
    EXPECT_FALSE(Dialog.isVisible());
  }
}

TEST_F(ScoreTableTest, OnlyEnabledButtonsCloseIt) {
  Record(3, 3, 0);
  bool stillUp = false;
  ShowAndThen([] {},
              [&] {
                QTest::keyClick(&Dialog, Qt::Key_Escape);
                Dialog.close();
                Dialog.stopButton->setEnabled(false);
                QTest::mouseClick(Dialog.stopButton, Qt::LeftButton);
                // Called directly, past the button, StopPlaying must still refuse while its button
                // is disabled.
                Dialog.StopPlaying();
                stillUp = Dialog.isVisible();
                Dialog.stopButton->setEnabled(true);
              });
  EXPECT_TRUE(stillUp);
  EXPECT_EQ(LastAnswer(), static_cast<int>(ScoreAnswer::Continue)) << "closed at the end by 继续玩 only";
}

TEST_F(ScoreTableTest, NewestRowIsInViewWhenTheGridOverflows) {
  constexpr int kRounds = 20;
  for (int round = 1; round <= kRounds; ++round)
    Record(round % 3 + 1, 2, 0);
  bool lastVisible = false;
  bool firstVisible = true;
  ShowAndThen(
      [&] {
        QTableView* grid = Dialog.scoreGrid;
        const QRect viewport = grid->viewport()->rect();
        // The newest row must lie wholly inside the viewport, the oldest must not even touch it;
        // both flags start at the failing value.
        lastVisible = viewport.contains(grid->visualRect(Dialog.Model->index(kRounds - 1, 0)));
        firstVisible = viewport.intersects(grid->visualRect(Dialog.Model->index(0, 0)));
      },
      [] {});
  EXPECT_TRUE(lastVisible);
  EXPECT_FALSE(firstVisible);
}

// Scrolled to the newest row, the grid starts with a whole row under its heading, never half of one.
TEST_F(ScoreTableTest, TheTopRowInViewIsWholeOnceTheGridScrolls) {
  for (int rounds = 7; rounds <= 12; ++rounds) {
    // The book carries over between passes: the first adds seven rounds, each later one a single
    // round.
    while (Book.RecordCount() < rounds)
      Record(Book.RecordCount() % 3 + 1, 2, 0);
    int topCut = -1;
    int bottomLost = -1;
    ShowAndThen(
        [&] {
          QTableView* grid = Dialog.scoreGrid;
          const QRect top = grid->visualRect(Dialog.Model->index(grid->rowAt(0), 0));
          const QRect last = grid->visualRect(Dialog.Model->index(rounds - 1, 0));
          // Pixels of the top row hidden above the viewport: a row starting at -10 gives 10.
          // Likewise bottomLost is positive when the newest row reaches below the lower edge.
          topCut = -top.top();
          bottomLost = last.bottom() - grid->viewport()->rect().bottom();
        },
        [] {});
    EXPECT_EQ(topCut, 0) << rounds << " rounds";
    EXPECT_LE(bottomLost, 0) << rounds << " rounds: the newest row is whole";
  }
}

}  // namespace
}  // namespace landlord
