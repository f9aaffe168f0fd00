// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom: chosen in the middle of a round the window grows as a whole with its pictures
// drawn for the larger size, the round plays on to its end, and back at 100 % the window is what it
// was; the chosen zoom is read at the next start.
#include <QAction>
#include <QMenuBar>
#include <QScreen>

#include "GraphicsTestImages.h"
#include "TemporaryConfigHome.h"
#include "WindowGameFixture.h"
#include "desktop/RegistryStrings.h"
#include "graphics/CardSprite.h"
#include "window/ScreenCentring.h"
#include "window/WindowZoom.h"
#include "window/ZoomView.h"

namespace landlord {
namespace {

using test::SameImage;

// Plays a whole round in the window while its zoom changes, and checks sizes, fonts, pictures and
// pixels along the way. The fixture adds to WindowGameTest a way to choose a zoom through its
// action, and tests of what is drawn and where the frame lies. Script steers the round, reacting
// to the game's moments until it calls Exit at the score table. The last two tests need no game:
// one centres a plain widget, the other builds two windows in turn over one stored setting.
class WindowZoomTest : public WindowGameTest {
 protected:
  WindowZoom& Zoom() { return *Window.windowZoom; }
  // A percentage that is not in kPercents triggers nothing and leaves the zoom as it is.
  void Choose(int percent) {
    for (std::size_t i = 0; i < WindowZoom::kPercents.size(); ++i)
      if (WindowZoom::kPercents[i] == percent) Zoom().zoomActions[i]->trigger();
  }
  // Whether the human's top card, where no widget lies over it, shows its picture drawn for twice
  // the pixels, pixel for pixel: a picture enlarged from the 71 × 96 one would differ at its edges.
  bool TopCardShownAtTwiceThePixels() {
    CardSprite* sprite = Window.Stage().FindSprite(*Human().GetCard(Human().Count()));
    const QImage shown = Zoom().View()->grab().toImage();
    const QImage picture = sprite->CurrentPicture(2).convertToFormat(QImage::Format_ARGB32);
    const QPoint corner = sprite->pos().toPoint() * 2;
    int compared = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Only opaque, uncovered pixels show the card alone. The picture has two pixels per table
        // unit, hence the division by 2 for the covering test.
        if (qAlpha(picture.pixel(x, y)) != 255 || Covered(sprite->pos().toPoint() + QPoint(x, y) / 2))
          continue;
        if (shown.pixel(corner + QPoint(x, y)) != picture.pixel(x, y)) return false;
        ++compared;
      }
    }
    // More than half the pixels must have been compared, so a mostly covered card cannot pass
    // unseen: of 142 × 192 = 27264 pixels, more than 13632.
    return compared > picture.width() * picture.height() / 2;
  }
  // On each axis the window's frame lies within the screen or, larger than it, starts at its edge.
  bool OnScreen() const {
    const QRect available = Window.screen()->availableGeometry();
    const QRect frame = Window.frameGeometry();
    // Along a screen of 0 to 799, a frame of 100 to 699 fits, 100 to 899 does not, and 0 to 1151
    // passes because it starts at the edge.
    const auto fits = [](int start, int end, int screenStart, int screenEnd) {
      return start == screenStart || (start > screenStart && end <= screenEnd);
    };
    return fits(frame.left(), frame.right(), available.left(), available.right()) &&
           fits(frame.top(), frame.bottom(), available.top(), available.bottom());
  }
  bool Covered(QPoint tablePoint) {
    // geometry() is in the client's coordinates, so the point must be given in unzoomed table
    // units.
    for (QWidget* widget : Zoom().Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (widget != Window.tableView && widget->isVisible() && widget->geometry().contains(tablePoint))
        return true;
    return false;
  }
};

TEST_F(WindowZoomTest, MidRoundTheWindowGrowsCrispPlaysOnAndComesBackAsItWas) {
  QWidget* client = Window.centralWidget();
  const QSize windowSize = Window.size();
  const QFont menuFont = Window.menuBar()->font();
  bool checked = false;
  Seed(kNotAskedSeed);
  Script = [&](ScreenMoment moment, int) {
    if (moment == ScreenMoment::HumanTurn && !checked) {
      // Set at once, so that the zoom steps are scheduled for the first human turn only; later
      // turns just play.
      checked = true;
      Later([&] {
        // Taken before any zoom and before the human's move, so that it can be compared with the
        // window once it is back at 100 %.
        const QImage before = client->grab().toImage();
        struct Case {
          int Percent;
          QSize Shown;
        };
        // The table is 576 × 461: times 1.5 that is 864 × 691.5, with the height rounded up to
        // 692, and times 2 it is 1152 × 922.
        for (const Case& c : {Case{150, {864, 692}}, Case{200, {1152, 922}}}) {
          Choose(c.Percent);
          ASSERT_NE(Zoom().View(), nullptr);
          EXPECT_EQ(Window.centralWidget(), Zoom().View());
          EXPECT_EQ(Zoom().View()->size(), c.Shown) << c.Percent;
          EXPECT_EQ(Window.width(), c.Shown.width()) << c.Percent;
          EXPECT_EQ(client->size(), QSize(576, 461)) << "the table keeps its own coordinates";
          EXPECT_TRUE(OnScreen()) << c.Percent;
        }
        // The loop has left the zoom at 200, hence the factor of two here and below.
        EXPECT_EQ(Window.menuBar()->font().pixelSize(), 2 * menuFont.pixelSize());
        EXPECT_EQ(Window.playButton->BitmapUp().devicePixelRatio(), 2 * qApp->devicePixelRatio());
        for (int seat = 1; seat <= 3; ++seat) {
          EXPECT_EQ(Window.landlordBadges[seat]->pixmap().devicePixelRatio(), 2 * qApp->devicePixelRatio());
          EXPECT_EQ(Window.passBadges[seat]->pixmap().devicePixelRatio(), 2 * qApp->devicePixelRatio()) << seat;
        }
        EXPECT_TRUE(TopCardShownAtTwiceThePixels());
        Choose(100);
        EXPECT_EQ(Zoom().View(), nullptr);
        EXPECT_EQ(Window.centralWidget(), client);
        EXPECT_EQ(Window.size(), windowSize);
        EXPECT_EQ(client->geometry(), QRect(0, Window.menuBar()->height(), 576, 461));
        EXPECT_EQ(Window.menuBar()->font(), menuFont);
        EXPECT_TRUE(SameImage(client->grab().toImage(), before)) << "the window looks as it did";
        // Zoomed again before the move, so that the rest of the round is played at 200 %.
        Choose(200);
        LeadLowestOrPass();
      });
      return;
    }
    if (moment == ScreenMoment::HumanTurn) Later([&] { LeadLowestOrPass(); });
    if (moment == ScreenMoment::ScoreTable) Later([&] { Window.Exit(); });
  };
  PlayGame();
  EXPECT_TRUE(checked);
  EXPECT_EQ(Driver().Scores().RecordCount(), 1) << "the round played to its end at 200 %";
  EXPECT_EQ(Zoom().Percent(), 200);
}

TEST(WindowZoom, AWindowLargerThanTheScreenIsCentredWithItsTitleBarOnIt) {
  QWidget window;
  const QRect available = window.screen()->availableGeometry();
  window.resize(available.size() * 2);
  // Plain centring would start a 1600 × 1200 window at -400, -300 on an 800 × 600 screen; the
  // corner must be held at the screen's own instead.
  ScreenCentring::Centre(window);
  EXPECT_EQ(window.frameGeometry().topLeft(), available.topLeft());
}

TEST(WindowZoom, TheChosenZoomIsReadAtTheNextStart) {
  const test::TemporaryConfigHome config;
  ASSERT_TRUE(config.IsValid());
  const QString keyPath = QString::fromStdString(DisplayTexts().RegKeyPath);
  QSize normal;
  {
    MainWindow form;
    EXPECT_EQ(form.windowZoom->Percent(), 100);
    EXPECT_TRUE(form.windowZoom->zoomActions[0]->isChecked());
    normal = form.size();
    form.windowZoom->zoomActions[2]->trigger();
  }
  {
    // Built after the first window is destroyed, so the chosen zoom must have outlived it.
    MainWindow form;
    EXPECT_EQ(form.windowZoom->Percent(), 200);
    EXPECT_TRUE(form.windowZoom->zoomActions[2]->isChecked());
    ASSERT_NE(form.windowZoom->View(), nullptr);
    EXPECT_EQ(form.centralWidget()->size(), QSize(1152, 922));
    form.windowZoom->zoomActions[0]->trigger();
    EXPECT_EQ(form.size(), normal);
  }
  EXPECT_EQ(WindowZoom::Remembered(keyPath), 100);
  for (const char* unknown : {"175", "", "zoom"}) {
    // Text that is no number and a number that is no offered zoom both read as 100.
    WriteRegString(keyPath, QStringLiteral("Zoom"), QString::fromLatin1(unknown));
    EXPECT_EQ(WindowZoom::Remembered(keyPath), 100) << unknown;
  }
}

}  // namespace
}  // namespace landlord
