// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it starts: its size, its components at their places, its menu and status bar,
// the title picture switch, and the first activation's order.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "WindowGameFixture.h"
#include "graphics/PictureNames.h"
#include "gui/GraphicsTestImages.h"
#include "window/AboutDialog.h"
#include "window/DisplayTexts.h"
#include "window/LazyPicture.h"
#include "window/WindowPictures.h"

namespace landlord {
namespace {

// Checks a freshly built MainWindow through its public widgets and actions, then its first
// activation, its lazily drawn badges and its exit. The layout, menu and status bar tests never
// show the window; they read the state the constructor left. The activation tests show it and let
// a 1 ms timer close the modal about window, because the test body is itself waiting in the event
// loop at that time. Hooks such as FirstRunCheck, StartUpDrawn and MinimizeHandler are set before
// the step that calls them.
TEST(MainWindow, ComponentsStandAtTheirPlacesAndStartHidden) {
  MainWindow window;
  // The height is the table's 442 pixels plus the status bar's 19, which makes 461.
  EXPECT_EQ(window.centralWidget()->size(), QSize(576, 461));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  struct TPlace {
    QWidget* Widget;
    QRect Rect;
  };
  // Each rectangle is x, y, width and height in the coordinates of the widget's parent. The play
  // button is centred where the take and decline buttons stand side by side: 257 + 30 = 287,
  // between 217 and 349 only roughly in the middle.
  const TPlace places[] = {
      {window.tableView, {0, 0, 576, 442}},          {window.landlordBadges[1], {427, 25, 50, 26}},
      {window.landlordBadges[2], {102, 25, 50, 26}}, {window.landlordBadges[3], {56, 380, 50, 26}},
      {window.takeButton, {217, 296, 60, 30}},       {window.declineButton, {289, 296, 60, 30}},
      {window.playButton, {257, 296, 60, 30}},       {window.namePlates[3], {40, 408, 67, 25}},
      {window.namePlates[2], {102, 56, 67, 25}},     {window.namePlates[1], {410, 56, 67, 25}},
      {window.passBadges[2], {158, 25, 55, 20}},     {window.passBadges[1], {366, 25, 55, 20}},
  };
  for (const TPlace& place : places) {
    EXPECT_EQ(place.Widget->geometry(), place.Rect) << place.Widget->metaObject()->className();
    // The window is not shown here, so isVisible() would be false for every child. isHidden() is
    // true just for a child that was hidden itself, which is what tells the table view from the
    // rest.
    if (place.Widget != window.tableView) {
      EXPECT_TRUE(place.Widget->isHidden());
    }
  }
  EXPECT_EQ(window.takeButton->text(), QStringLiteral("当地主"));
  EXPECT_EQ(window.declineButton->text(), QStringLiteral("不当"));
  EXPECT_EQ(window.namePlates[1]->text(), QStringLiteral("电脑"));
  EXPECT_EQ(window.namePlates[2]->text(), QStringLiteral("青禾"));
}

TEST(MainWindow, StatusBarAndCaptionCarryTheProgramTexts) {
  MainWindow window;
  const ProgramTexts& texts = DisplayTexts();
  EXPECT_EQ(window.windowTitle().toStdString(), texts.CaptionText);
  EXPECT_EQ(ApplicationTitle(), texts.CaptionText + " " + texts.VersionText);
  EXPECT_TRUE(QApplication::applicationDisplayName().isEmpty() ||
              !QApplication::applicationDisplayName().contains(window.windowTitle()))
      << "Qt would append the display name to every caption";
  const std::array<std::string, 4> panels = {texts.VersionText, texts.StatusText, "",
                                             texts.CreditText + "制作  2026"};
  // Three widths fill an array of four; the last element is zero and is left out by the i < 3
  // check below, so the credit panel's width is not fixed by this test.
  const std::array<int, 3> widths = {70, 100, 200};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(window.statusPanels[i]->text().toStdString(), panels[i]);
    EXPECT_EQ(window.statusPanels[i]->alignment(), Qt::AlignCenter);
    if (i < 3) {
      EXPECT_EQ(window.statusPanels[i]->width(), widths[i]);
    }
  }
  // The bar is reached through a panel's parent, so this also fails if the panels are put into
  // some other widget in between.
  const auto* bar = qobject_cast<QStatusBar*>(window.statusPanels[0]->parentWidget());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isSizeGripEnabled());
  EXPECT_EQ(bar->geometry(), QRect(0, 442, 576, 19));
}

TEST(MainWindow, MenuItemsAsListed) {
  MainWindow window;
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("游戏[&G]"));
  EXPECT_EQ(menus[1]->text(), QStringLiteral("关于[&A]"));
  struct Item {
    QAction* Action;
    QString Caption;
    QKeySequence Shortcut;
  };
  // The captions are compared exactly, including the trailing spaces of the first. An empty {}
  // shortcut is compared too, so giving one of these actions a key breaks the test.
  const Item items[] = {
      {window.newGameAction, QStringLiteral("开始新游戏    "), QKeySequence(Qt::Key_F2)},
      {window.scoresAction, QStringLiteral("查看积分表"), {}},
      {window.chooseDealAction, QStringLiteral("选择牌局..."), {}},
      {window.replayAction, QStringLiteral("重玩本局"), {}},
      {window.roundLogAction, QStringLiteral("本局记录"), {}},
      {window.titleAction, QStringLiteral("显示桌面字样"), {}},
      {window.exitAction, QStringLiteral("退出"), {}},
      {window.helpAction, QStringLiteral("帮助"), QKeySequence(Qt::Key_F1)},
      {window.aboutAction, QStringLiteral("关于"), {}},
  };
  for (const Item& item : items) {
    EXPECT_EQ(item.Action->text(), item.Caption);
    EXPECT_EQ(item.Action->shortcut(), item.Shortcut) << item.Caption.toStdString();
  }
  const QList<QAction*> game = menus[0]->menu()->actions();
  // The positions below count separators as entries: the deal chooser is at 2, the settings
  // submenu at 5 and the separator at 6. A new entry shifts all that follow it.
  ASSERT_EQ(game.size(), 8);
  EXPECT_EQ(game[2], window.chooseDealAction);
  EXPECT_EQ(game[5]->text(), QStringLiteral("设置"));
  EXPECT_TRUE(game[6]->isSeparator());
  EXPECT_TRUE(window.titleAction->isCheckable());
  EXPECT_TRUE(window.titleAction->isChecked());
  const QList<QAction*> about = menus[1]->menu()->actions();
  ASSERT_EQ(about.size(), 3);
  EXPECT_TRUE(about[1]->isSeparator());
}

TEST(MainWindow, TitlePictureFollowsItsCheckMark) {
  MainWindow window;
  EXPECT_TRUE(window.tableView->DisplayFontPicture());
  // trigger() flips the mark of a checkable action before its handlers run, so the picture has to
  // follow the new state.
  window.titleAction->trigger();
  EXPECT_FALSE(window.titleAction->isChecked());
  EXPECT_FALSE(window.tableView->DisplayFontPicture());
  window.titleAction->trigger();
  EXPECT_TRUE(window.tableView->DisplayFontPicture());
}

TEST(MainWindow, DoubleClickOnTheTableMinimizesThroughTheHook) {
  MainWindow window;
  int minimized = 0;
  window.MinimizeHandler = [&](MainWindow&) { ++minimized; };
  // A scroll area gets its mouse events on the viewport, so the double click is sent there and not
  // to the view itself.
  QTest::mouseDClick(window.tableView->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_EQ(minimized, 1);
}

// The first activation checks the first run, then shows the about window, and only once it is
// closed names the seats.
TEST(MainWindow, FirstActivationShowsTheAboutWindowBeforeNamingTheSeats) {
  MainWindow window;
  std::vector<std::string> order;
  window.FirstRunCheck = [&](MainWindow&) { order.push_back("first run"); };
  QString plateWhileAbout;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &window, [&] {
    // Until the about window is up the cast gives null and the tick does nothing. The plate is
    // read before accept(), because closing the window is what lets the seats be named.
    if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
      order.push_back("about");
      plateWhileAbout = window.namePlates[1]->text();
      about->accept();
    }
  });
  poll.start(1);
  window.show();
  // Keeps the event loop running until the name appears or the macro's time limit passes.
  QTRY_COMPARE(window.namePlates[1]->text(), QStringLiteral("乐乐"));
  EXPECT_EQ(order, (std::vector<std::string>{"first run", "about"}));
  EXPECT_EQ(plateWhileAbout, QStringLiteral("电脑"));
  EXPECT_EQ(window.namePlates[2]->text(), QStringLiteral("笨笨"));
  EXPECT_EQ(window.namePlates[3]->text(), QStringLiteral("玩家"));
  window.FirstActivation();  // runs once only
  EXPECT_EQ(order.size(), 2U);
}

// The start-up hook runs once the about window is on the screen, and not again for a later one; the
// start makes no game core (it waits for its first use).
TEST(MainWindow, StartUpDrawnRunsOnceWhileTheFirstAboutWindowIsShown) {
  constexpr int kGiveUpMs = 3000;  // the hook never ran: close the about window so the test ends
  MainWindow window;
  int drawn = 0;
  bool aboutShown = false;
  window.StartUpDrawn = [&](MainWindow&) {
    ++drawn;
    auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    aboutShown = about && about->isVisible();
  };
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &window, [&] {
    auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
    // Holds the about window open until the hook has run. After 3 seconds it is closed anyway,
    // which is still within the 5 second default limit of QTRY_COMPARE, so a hook that does not
    // run shows up as a failed check on drawn.
    if (about && (drawn > 0 || clock.elapsed() > kGiveUpMs)) about->accept();
  });
  poll.start(1);
  window.show();
  QTRY_COMPARE(window.namePlates[1]->text(), QStringLiteral("乐乐"));
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(aboutShown);
  // The timer is still running and drawn is already 1, so the next tick closes this second about
  // window at once.
  window.ShowAbout();
  QCoreApplication::processEvents();
  EXPECT_EQ(drawn, 1) << "runs for the first about window only";
  EXPECT_FALSE(window.GameCreated());
}

// The badges are drawn when a round first shows them (or ahead, on demand), not at the start, and
// never painted empty.
TEST(MainWindow, ABadgeIsDrawnBeforeItsFirstPaint) {
  MainWindow window;
  // Keeps show() from starting the first activation, whose modal about window would get in the way
  // of the badge checks.
  window.ActivateOnShow = false;
  const std::pair<QLabel*, const char*> badges[] = {{window.landlordBadges[3], kLandlordBadgePicture},
                                                    {window.passBadges[1], kPassBadgePicture}};
  // Counts the paint events that reach a badge before its picture is drawn. A filter sees the
  // event ahead of the widget, and returning false lets the painting go on. The cast holds because
  // the filter is installed on LazyPicture badges alone.
  struct PaintWatch : QObject {
    int Empty = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint && !static_cast<LazyPicture*>(watched)->Drawn()) ++Empty;
      return false;
    }
  } watch;
  for (const auto& [badge, picture] : badges) {
    EXPECT_FALSE(static_cast<LazyPicture*>(badge)->Drawn()) << picture;
    badge->installEventFilter(&watch);
  }
  window.show();
  for (const auto& [badge, picture] : badges) {
    badge->show();
    // Renders the badge right away, so a paint takes place without waiting for the event loop.
    badge->grab();
    EXPECT_TRUE(test::SameImage(badge->pixmap().toImage(), WindowPicture(picture).toImage())) << picture;
  }
  EXPECT_EQ(watch.Empty, 0);
  MainWindow other;
  // Draws the pictures without showing the badges; the loop then checks both halves, still hidden
  // and already drawn.
  other.DrawHiddenPictures();
  for (const QLabel* badge : {other.landlordBadges[1], other.passBadges[2]}) {
    EXPECT_TRUE(badge->isHidden());
    EXPECT_TRUE(static_cast<const LazyPicture*>(badge)->Drawn()) << "drawn ahead while hidden";
  }
}

// Exit before any game gives up nothing; a core made afterwards (a test looking at it) is given up
// at once, so no game can start on a closing window.
TEST(MainWindow, AGameCoreMadeAfterExitIsGivenUp) {
  MainWindow window;
  window.Exit();
  // Has to come before the first Driver() call, since that call makes the core and GameCreated()
  // would then be true.
  EXPECT_FALSE(window.GameCreated());
  EXPECT_TRUE(window.Driver().Abandoning());
  // The new game must return without leaving a loop running, because the core was already given up
  // when it was made.
  window.Driver().NewGame();
  EXPECT_FALSE(window.Driver().LoopRunning());
}

}  // namespace
}  // namespace landlord
