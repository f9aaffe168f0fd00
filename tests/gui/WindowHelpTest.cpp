// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: F1 opens it beside the table, it lists every pattern with an example the rules
// accept, drawn with the card pictures, and it closes and opens again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <set>

#include "rules/Card.h"
#include "rules/CardTally.h"
#include "rules/Pattern.h"
#include "window/HelpWindow.h"
#include "window/MainWindow.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

constexpr int kPatternCount = 13;  // single .. rocket

TEST(WindowHelpTest, F1OpensTheHelpBesideTheTableAndItCloses) {
  MainWindow window;
  EXPECT_EQ(window.helpAction->shortcut(), QKeySequence(Qt::Key_F1));
  window.helpAction->trigger();
  ASSERT_NE(window.helpWindow, nullptr);
  EXPECT_TRUE(window.helpWindow->isVisible());
  EXPECT_EQ(window.helpWindow->windowModality(), Qt::NonModal);
  window.helpWindow->closeButton->click();
  EXPECT_FALSE(window.helpWindow->isVisible());
  HelpWindow* first = window.helpWindow;
  window.helpAction->trigger();
  EXPECT_EQ(window.helpWindow, first);
  EXPECT_TRUE(window.helpWindow->isVisible());
}

// Every pattern once, each example a play of that pattern family, its cards drawn side by side.
TEST(WindowHelpTest, EveryPatternIsListedWithAnExampleTheRulesAccept) {
  MainWindow window;
  window.helpAction->trigger();
  const HelpWindow& help = *window.helpWindow;
  const std::vector<HelpWindow::PatternExample> examples = HelpWindow::Examples();
  ASSERT_EQ(examples.size(), static_cast<std::size_t>(kPatternCount));
  ASSERT_EQ(help.patternNames.size(), examples.size());
  std::set<std::string> codes;
  for (int i = 0; i < kPatternCount; ++i) {
    SCOPED_TRACE(i);
    const HelpWindow::PatternExample& example = examples[static_cast<std::size_t>(i)];
    EXPECT_EQ(example.Name, WindowTexts::HelpPatternName(i));
    EXPECT_TRUE(help.patternNames[static_cast<std::size_t>(i)]->text().contains(example.Name));
    CardTally cards;
    for (const auto& [value, suit] : example.Cards) {
      EXPECT_TRUE(suit >= 1 && suit <= 4);
      cards.AddCard(value);
    }
    const Pattern code = cards.PatternCode();
    EXPECT_FALSE(code.Empty());
    codes.insert(code.Text());
    const QPixmap picture = help.patternPictures[static_cast<std::size_t>(i)]->pixmap();
    EXPECT_EQ(picture.height() / picture.devicePixelRatio(), kCardHeight);
    EXPECT_GE(picture.width() / picture.devicePixelRatio(), kCardWidth);
  }
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(kPatternCount));  // no two examples alike
  EXPECT_EQ(codes.count(kBombCode.Text()), 1U);
  EXPECT_EQ(codes.count(kRocketCode.Text()), 1U);
}

}  // namespace
}  // namespace landlord
