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
#include "window/AboutForm.h"
#include "window/DisplayTexts.h"

namespace landlord {
namespace {

TEST(MainWindow, ComponentsStandAtTheirPlacesAndStartHidden) {
  TForm1 form;
  EXPECT_EQ(form.centralWidget()->size(), QSize(576, 461));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  struct TPlace {
    QWidget* Widget;
    QRect Rect;
  };
  const TPlace places[] = {
      {form.AMHWallPaperBMP1, {0, 0, 576, 442}}, {form.Badges[1], {427, 25, 50, 26}},
      {form.Badges[2], {102, 25, 50, 26}},       {form.Badges[3], {56, 380, 50, 26}},
      {form.Button6, {217, 296, 60, 30}},        {form.Button7, {289, 296, 60, 30}},
      {form.Button1, {257, 296, 60, 30}},        {form.NamePlates[3], {40, 408, 67, 25}},
      {form.NamePlates[2], {102, 56, 67, 25}},   {form.NamePlates[1], {410, 56, 67, 25}},
      {form.Image5, {158, 25, 55, 20}},          {form.Image6, {366, 25, 55, 20}},
  };
  for (const TPlace& place : places) {
    EXPECT_EQ(place.Widget->geometry(), place.Rect) << place.Widget->metaObject()->className();
    if (place.Widget != form.AMHWallPaperBMP1) {
      EXPECT_TRUE(place.Widget->isHidden());
    }
  }
  EXPECT_EQ(form.Button6->text(), QStringLiteral("当地主"));
  EXPECT_EQ(form.Button7->text(), QStringLiteral("不当"));
  EXPECT_EQ(form.NamePlates[1]->text(), QStringLiteral("电脑"));
  EXPECT_EQ(form.NamePlates[2]->text(), QStringLiteral("青禾"));
}

TEST(MainWindow, StatusBarAndCaptionCarryTheProgramTexts) {
  TForm1 form;
  const TDisplayTexts& texts = DisplayTexts();
  EXPECT_EQ(form.windowTitle().toStdString(), texts.CaptionText);
  EXPECT_EQ(ApplicationTitle(), texts.CaptionText + " " + texts.VersionText);
  EXPECT_TRUE(QApplication::applicationDisplayName().isEmpty() ||
              !QApplication::applicationDisplayName().contains(form.windowTitle()))
      << "Qt would append the display name to every caption";
  const std::array<std::string, 4> panels = {texts.VersionText, texts.StatusText, "",
                                             texts.CreditText + "制作  2026"};
  const std::array<int, 3> widths = {70, 100, 200};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(form.StatusPanels[i]->text().toStdString(), panels[i]);
    EXPECT_EQ(form.StatusPanels[i]->alignment(), Qt::AlignCenter);
    if (i < 3) {
      EXPECT_EQ(form.StatusPanels[i]->width(), widths[i]);
    }
  }
  const auto* bar = qobject_cast<QStatusBar*>(form.StatusPanels[0]->parentWidget());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isSizeGripEnabled());
  EXPECT_EQ(bar->geometry(), QRect(0, 442, 576, 19));
}

TEST(MainWindow, MenuItemsAsListed) {
  TForm1 form;
  const QList<QAction*> menus = form.menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("游戏[&G]"));
  EXPECT_EQ(menus[1]->text(), QStringLiteral("关于[&A]"));
  struct TItem {
    QAction* Action;
    QString Caption;
    QKeySequence Shortcut;
  };
  const TItem items[] = {
      {form.N1, QStringLiteral("开始新游戏    "), QKeySequence(Qt::Key_F2)},
      {form.N2, QStringLiteral("查看积分表"), {}},
      {form.N13, QStringLiteral("显示桌面字样"), {}},
      {form.N4, QStringLiteral("退出"), {}},
      {form.N5, QStringLiteral("帮助"), QKeySequence(Qt::Key_F1)},
      {form.N8, QStringLiteral("关于"), {}},
  };
  for (const TItem& item : items) {
    EXPECT_EQ(item.Action->text(), item.Caption);
    EXPECT_EQ(item.Action->shortcut(), item.Shortcut) << item.Caption.toStdString();
  }
  const QList<QAction*> game = menus[0]->menu()->actions();
  ASSERT_EQ(game.size(), 5);
  EXPECT_EQ(game[2]->text(), QStringLiteral("设置"));
  EXPECT_TRUE(game[3]->isSeparator());
  EXPECT_TRUE(form.N13->isCheckable());
  EXPECT_TRUE(form.N13->isChecked());
  const QList<QAction*> about = menus[1]->menu()->actions();
  ASSERT_EQ(about.size(), 3);
  EXPECT_TRUE(about[1]->isSeparator());
}

TEST(MainWindow, TitlePictureFollowsItsCheckMark) {
  TForm1 form;
  EXPECT_TRUE(form.AMHWallPaperBMP1->DisplayFontPicture());
  form.N13->trigger();
  EXPECT_FALSE(form.N13->isChecked());
  EXPECT_FALSE(form.AMHWallPaperBMP1->DisplayFontPicture());
  form.N13->trigger();
  EXPECT_TRUE(form.AMHWallPaperBMP1->DisplayFontPicture());
}

TEST(MainWindow, DoubleClickOnTheTableMinimizesThroughTheHook) {
  TForm1 form;
  int minimized = 0;
  form.MinimizeHandler = [&](TForm1&) { ++minimized; };
  QTest::mouseDClick(form.AMHWallPaperBMP1->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
  EXPECT_EQ(minimized, 1);
}

// The first activation checks the first run, then shows the about window, and only once it is
// closed names the seats.
TEST(MainWindow, FirstActivationShowsTheAboutWindowBeforeNamingTheSeats) {
  TForm1 form;
  std::vector<std::string> order;
  form.FirstRunCheck = [&](TForm1&) { order.push_back("first run"); };
  QString plateWhileAbout;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget())) {
      order.push_back("about");
      plateWhileAbout = form.NamePlates[1]->text();
      about->accept();
    }
  });
  poll.start(1);
  form.show();
  QTRY_COMPARE(form.NamePlates[1]->text(), QStringLiteral("乐乐"));
  EXPECT_EQ(order, (std::vector<std::string>{"first run", "about"}));
  EXPECT_EQ(plateWhileAbout, QStringLiteral("电脑"));
  EXPECT_EQ(form.NamePlates[2]->text(), QStringLiteral("笨笨"));
  EXPECT_EQ(form.NamePlates[3]->text(), QStringLiteral("玩家"));
  form.FormActivate();  // runs once only
  EXPECT_EQ(order.size(), 2U);
}

// The start-up hook runs once the about window is on the screen, and not again for a later one; the
// start makes no game core (it waits for its first use).
TEST(MainWindow, StartUpDrawnRunsOnceWhileTheFirstAboutWindowIsShown) {
  constexpr int kGiveUpMs = 3000;  // the hook never ran: close the about window so the test ends
  TForm1 form;
  int drawn = 0;
  bool aboutShown = false;
  form.StartUpDrawn = [&](TForm1&) {
    ++drawn;
    auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
    aboutShown = about && about->isVisible();
  };
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&] {
    auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
    if (about && (drawn > 0 || clock.elapsed() > kGiveUpMs)) about->accept();
  });
  poll.start(1);
  form.show();
  QTRY_COMPARE(form.NamePlates[1]->text(), QStringLiteral("乐乐"));
  EXPECT_EQ(drawn, 1);
  EXPECT_TRUE(aboutShown);
  form.N8Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(drawn, 1) << "runs for the first about window only";
  EXPECT_FALSE(form.GameCreated());
}

// Exit before any game gives up nothing; a core made afterwards (a test looking at it) is given up
// at once, so no game can start on a closing window.
TEST(MainWindow, AGameCoreMadeAfterExitIsGivenUp) {
  TForm1 form;
  form.N9Click();
  EXPECT_FALSE(form.GameCreated());
  EXPECT_TRUE(form.Driver().Abandoning());
  form.Driver().SpeedButton1Click();
  EXPECT_FALSE(form.Driver().LoopRunning());
}

}  // namespace
}  // namespace landlord
