// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TrayMinimizer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace landlord {
namespace {

TEST(TrayToolTipTest, CutsToSixtyTwoCharactersWithoutSplittingOne) {
  const QString emoji = QStringLiteral("😀");
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("欢乐牌局 1.0"), QStringLiteral("欢乐牌局 1.0")},
      {QString(62, u'x'), QString(62, u'x')},
      {QString(63, u'x'), QString(62, u'x')},
      {QString(100, u'牌'), QString(62, u'牌')},
      {QString(61, u'x') + emoji + emoji, QString(61, u'x') + emoji},
      {emoji.repeated(70), emoji.repeated(62)},
      {QString(), QString()},
  };
  for (const auto& [title, tip] : cases)
    EXPECT_EQ(TrayToolTip(title), tip) << title.size();
}

class TrayMinimizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    Window->setGeometry(40, 30, 576, 461);
    Window->show();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    Minimizer = new TrayMinimizer(Window.get(), QIcon(pixmap), Title);
  }
  void WithTray(bool available) {
    Minimizer->SetTrayProbe([available] { return available; });
  }
  QStringList MenuTexts() const {
    QStringList texts;
    for (const QAction* action : Minimizer->PopupMenu()->actions()) {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
  }
  QAction* MenuItem(const QString& text) const {
    for (QAction* action : Minimizer->PopupMenu()->actions())
      if (action->text() == text) return action;
    return nullptr;
  }

  const QString Title = QStringLiteral("欢乐牌局 ") + QString(70, u'v');
  std::unique_ptr<QWidget> Window;
  TrayMinimizer* Minimizer = nullptr;  // owned by Window
};

TEST_F(TrayMinimizerTest, MinimizeHidesIntoTheTrayAndRestoreBringsTheWindowBackAsItWas) {
  WithTray(true);
  const QRect before = Window->geometry();
  Minimizer->Minimize();
  EXPECT_FALSE(Window->isVisible());
  EXPECT_TRUE(Minimizer->InTray());
  EXPECT_TRUE(Minimizer->TrayIcon()->isVisible());
  EXPECT_EQ(Minimizer->TrayIcon()->toolTip(), TrayToolTip(Title));
  EXPECT_EQ(Minimizer->TrayIcon()->toolTip().size(), TrayToolTipLength);

  emit Minimizer->TrayIcon()->activated(QSystemTrayIcon::Trigger);  // a single click does nothing
  EXPECT_TRUE(Minimizer->InTray());
  emit Minimizer->TrayIcon()->activated(QSystemTrayIcon::DoubleClick);
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Window->isMinimized());
  EXPECT_FALSE(Minimizer->InTray());
  EXPECT_FALSE(Minimizer->TrayIcon()->isVisible());
  EXPECT_EQ(Window->geometry(), before);
}

TEST_F(TrayMinimizerTest, MinimizedStateFromTheWindowManagerGoesToTheTray) {
  WithTray(true);
  Window->setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  EXPECT_TRUE(Minimizer->InTray());
  EXPECT_FALSE(Window->isVisible());
  MenuItem(QStringLiteral("恢复窗口"))->trigger();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Window->isMinimized());  // else it would map iconified again
}

TEST_F(TrayMinimizerTest, WithoutATrayMinimizingStaysOrdinarySoTheWindowIsNeverLost) {
  WithTray(false);
  Minimizer->Minimize();  // the table's double click
  EXPECT_TRUE(Window->isMinimized());
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Minimizer->InTray());
  EXPECT_FALSE(Minimizer->TrayIcon()->isVisible());
  Window->showNormal();
  Window->setWindowState(Qt::WindowMinimized);  // the minimize box
  QApplication::processEvents();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Minimizer->InTray());
}

TEST_F(TrayMinimizerTest, DefaultProbeFollowsTheRealNotificationArea) {
  // The offscreen platform has no notification area: the real probe must choose the ordinary minimize.
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  Minimizer->Minimize();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Minimizer->InTray());
}

TEST_F(TrayMinimizerTest, PopupMenuItemsWorkInBothStates) {
  WithTray(true);
  EXPECT_EQ(MenuTexts(), (QStringList{QStringLiteral("恢复窗口"), QStringLiteral("关于本软件"),
                                      QStringLiteral("-"), QStringLiteral("退出")}));
  QSignalSpy about(Minimizer, &TrayMinimizer::AboutRequested);
  QSignalSpy exit(Minimizer, &TrayMinimizer::ExitRequested);
  for (const bool hidden : {false, true}) {
    if (hidden) Minimizer->Minimize();
    MenuItem(QStringLiteral("关于本软件"))->trigger();
    MenuItem(QStringLiteral("退出"))->trigger();
    EXPECT_EQ(Minimizer->InTray(), hidden);
  }
  EXPECT_EQ(about.count(), 2);
  EXPECT_EQ(exit.count(), 2);
  MenuItem(QStringLiteral("恢复窗口"))->trigger();
  EXPECT_TRUE(Window->isVisible());
  MenuItem(QStringLiteral("恢复窗口"))->trigger();  // already shown: nothing to do
  EXPECT_TRUE(Window->isVisible());
}

TEST_F(TrayMinimizerTest, ExitFromTheTrayWhileHiddenEndsTheEventLoop) {
  // Closing a hidden window does not end a Qt program by itself: the exit must still happen.
  WithTray(true);
  QObject::connect(Minimizer, &TrayMinimizer::ExitRequested, Window.get(), &QWidget::close);
  Minimizer->Minimize();
  QTimer::singleShot(0, [this] { MenuItem(QStringLiteral("退出"))->trigger(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });  // the fault: the loop runs on
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Minimizer->TrayIcon()->isVisible());
}

TEST_F(TrayMinimizerTest, WindowComesBackWhenTheNotificationAreaGoesAway) {
  bool available = true;
  Minimizer->SetTrayProbe([&available] { return available; });
  Minimizer->Minimize();
  Minimizer->CheckTray();
  EXPECT_TRUE(Minimizer->InTray());
  available = false;  // the tray host has quit, taking the icon with it
  Minimizer->CheckTray();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_FALSE(Minimizer->InTray());
}

// A dialog shown the ways the program shows its about window and score table: modal for the whole
// application (exec(), setModal) or for the main window only (open()).
std::unique_ptr<QDialog> ShowModal(QWidget* parent, Qt::WindowModality modality) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->resize(354, 253);
  if (modality == Qt::WindowModal) {
    dialog->open();
  } else {
    dialog->setModal(true);
    dialog->show();
  }
  QApplication::processEvents();
  return dialog;
}

TEST_F(TrayMinimizerTest, ModalWindowOpenKeepsMinimizingOrdinaryWhateverItsModality) {
  WithTray(true);
  for (const Qt::WindowModality modality : {Qt::ApplicationModal, Qt::WindowModal}) {
    SCOPED_TRACE(modality);
    auto dialog = ShowModal(Window.get(), modality);
    Minimizer->Minimize();  // as the window manager's minimize box does, through the window state
    Window->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(Minimizer->InTray());
    EXPECT_FALSE(Minimizer->TrayIcon()->isVisible());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->isMinimized());
    EXPECT_TRUE(dialog->isVisible());
    // Closed, the dialog holds nothing back: the next minimize goes into the tray.
    dialog->accept();
    Window->showNormal();
    QApplication::processEvents();
    Minimizer->Minimize();
    EXPECT_TRUE(Minimizer->InTray());
    Minimizer->Restore();
  }
}

TEST_F(TrayMinimizerTest, ModalWindowThatCameWhileHiddenIsOnTopAndActiveWhenTheWindowComesBack) {
  WithTray(true);
  Minimizer->Minimize();
  ASSERT_TRUE(Minimizer->InTray());
  // The score table at the end of a round played while hidden, minimized along with its main window
  // by a window manager that minimizes a window's dialogs with it.
  auto dialog = ShowModal(Window.get(), Qt::ApplicationModal);
  dialog->setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  emit Minimizer->TrayIcon()->activated(QSystemTrayIcon::DoubleClick);
  QApplication::processEvents();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isMinimized());
  EXPECT_EQ(QApplication::activeWindow(), dialog.get());
}

TEST_F(TrayMinimizerTest, NewTitleReachesTheTooltip) {
  WithTray(true);
  Minimizer->SetTitle(QStringLiteral("短标题"));
  Minimizer->Minimize();
  EXPECT_EQ(Minimizer->TrayIcon()->toolTip(), QStringLiteral("短标题"));
}

}  // namespace
}  // namespace landlord
