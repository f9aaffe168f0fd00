// SPDX-License-Identifier: GPL-3.0-or-later
// The table view: one scene pixel per screen pixel, the title picture, and the double click.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "graphics/PictureCache.h"
#include "graphics/TableView.h"

namespace landlord {
namespace {

// The view is checked from outside, by grabbing what it shows and by sending mouse events to its
// viewport. Grabs are brought to one pixel format so that they can be compared directly. Cards are
// local to the tests and die before the view, so each test has the stage forget its card.
class GraphicsTableView : public ::testing::Test {
 protected:
  void SetUp() override {
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
  }
  void TearDown() override { View.Stage().ForgetAll(); }

  QImage Shot() { return View.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

  TableView View;
};

TEST_F(GraphicsTableView, MapsTablePixelsOneToOne) {
  EXPECT_EQ(View.size(), QSize(576, 442));
  EXPECT_EQ(View.viewport()->size(), QSize(576, 442));
  EXPECT_FALSE(View.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(View.verticalScrollBar()->isVisible());
  // The last point is the far corner, 575 and 441 being the last column and row of a 576 × 442
  // table.
  for (const QPoint p : {QPoint(0, 0), QPoint(485, 10), QPoint(100, 336), QPoint(575, 441)}) {
    EXPECT_EQ(View.mapFromScene(QPointF(p)), p);
  }
  Card card(&View.Stage());
  card.SetCard(12, 1);
  card.SetFaceDown(false);
  card.MoveTo(100, 336);
  card.SetVisible(true);
  const QImage shot = Shot();
  const QImage& face = PictureCache::Instance().Picture("N1", 1);
  // Offsets within the card, so (35, 48) is read at (135, 384) in the grab. This needs a grab with
  // one pixel per scene pixel.
  for (const QPoint p : {QPoint(35, 48), QPoint(5, 8), QPoint(60, 90)}) {
    EXPECT_EQ(shot.pixel(QPoint(100, 336) + p), face.pixel(p)) << p.x() << "," << p.y();
  }
  View.Stage().ForgetCard(card);
}

TEST_F(GraphicsTableView, TitleShowsOnlyWhileDisplayFontPictureIsSet) {
  ASSERT_TRUE(View.DisplayFontPicture());
  const QImage withTitle = Shot();
  View.SetDisplayFontPicture(false);
  const QImage without = Shot();
  // The title is centred: (576 - 281) / 2 gives 147 in whole numbers, so it covers columns 147 to
  // 427.
  const QRect title((576 - 281) / 2, TableView::kTitleTop, 281, 66);
  EXPECT_NE(withTitle.copy(title), without.copy(title));
  EXPECT_EQ(withTitle.copy(0, 0, 576, title.top()), without.copy(0, 0, 576, title.top()));
  // QRect::bottom() is the last row inside the title, so the band below starts one row further
  // down.
  EXPECT_EQ(withTitle.copy(0, title.bottom() + 1, 576, 442 - title.bottom() - 1),
            without.copy(0, title.bottom() + 1, 576, 442 - title.bottom() - 1));
  View.SetDisplayFontPicture(true);
  EXPECT_EQ(Shot(), withTitle);
}

TEST_F(GraphicsTableView, DoubleClickOnTheBareTableIsReported) {
  QSignalSpy doubleClicks(&View, &TableView::DoubleClicked);
  Card card(&View.Stage());
  card.MoveTo(100, 100);
  card.SetVisible(true);
  // This point lies on the card, which must keep the double click from being reported as one on
  // the table.
  QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, QPoint(130, 140));
  EXPECT_EQ(doubleClicks.count(), 0);
  QTest::mouseDClick(View.viewport(), Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_EQ(doubleClicks.count(), 1);
  View.Stage().ForgetCard(card);
}

}  // namespace
}  // namespace landlord
