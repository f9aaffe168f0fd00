// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HelpWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "graphics/PictureCache.h"
#include "rules/Card.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

constexpr int kCardStep = 18;  // the visible strip of each card but the last, as in a hand
constexpr int kWindowWidth = 620;
constexpr int kWindowHeight = 600;

// The cards side by side, each overlapping the one before as in a hand.
QPixmap CardsPicture(const std::vector<std::pair<int, int>>& cards, qreal ratio) {
  // Each card but the last adds one strip and the last adds its full width: five cards take 18 * 4
  // = 72 pixels plus kCardWidth. The list must hold at least one card.
  const int width = kCardStep * (static_cast<int>(cards.size()) - 1) + kCardWidth;
  // The pixmap is sized in device pixels and then told its ratio, so the painter below works in
  // logical pixels. At ratio 2 it has twice the width and height but takes the same room in the
  // window.
  QPixmap picture(QSize(width, kCardHeight) * ratio);
  picture.setDevicePixelRatio(ratio);
  // A new pixmap's content is undefined, so it is cleared before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  int x = 0;
  // Drawing from left to right lets each card cover the one before it, and the last one stays
  // whole.
  for (const auto& [value, suit] : cards) {
    const QString name = QString::fromStdString(PictureName(ClampValue(value), static_cast<CardSuit>(suit)));
    painter.drawImage(QRectF(x, 0, kCardWidth, kCardHeight), PictureCache::Instance().Picture(name, ratio));
    x += kCardStep;
  }
  return picture;
}

}  // namespace

// Values: 1 is a three, 8 a ten, 9 a jack, 12 an ace, 13 a two, 14 and 15 the jokers.
std::vector<HelpWindow::PatternExample> HelpWindow::Examples() {
  // The index passed to HelpPatternName and HelpPatternRule has to match the cards beside it.
  // Entry 5, for example, holds values 4 to 9, a run from six to jack, and entry 8 holds three
  // tens and three jacks with a three and a king. The second number of each pair is the suit, 1 to
  // 4, which CardsPicture casts to CardSuit without a check.
  return {
      {WindowTexts::HelpPatternName(0), WindowTexts::HelpPatternRule(0), {{5, 1}}},
      {WindowTexts::HelpPatternName(1), WindowTexts::HelpPatternRule(1), {{7, 2}, {7, 3}}},
      {WindowTexts::HelpPatternName(2), WindowTexts::HelpPatternRule(2), {{3, 1}, {3, 2}, {3, 4}}},
      {WindowTexts::HelpPatternName(3), WindowTexts::HelpPatternRule(3), {{6, 1}, {6, 2}, {6, 3}, {1, 4}}},
      {WindowTexts::HelpPatternName(4), WindowTexts::HelpPatternRule(4),
       {{10, 1}, {10, 2}, {10, 3}, {2, 1}, {2, 3}}},
      {WindowTexts::HelpPatternName(5), WindowTexts::HelpPatternRule(5),
       {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 1}, {9, 2}}},
      {WindowTexts::HelpPatternName(6), WindowTexts::HelpPatternRule(6),
       {{2, 1}, {2, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}}},
      {WindowTexts::HelpPatternName(7), WindowTexts::HelpPatternRule(7),
       {{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 4}}},
      {WindowTexts::HelpPatternName(8), WindowTexts::HelpPatternRule(8),
       {{8, 1}, {8, 2}, {8, 3}, {9, 2}, {9, 3}, {9, 4}, {1, 1}, {11, 2}}},
      {WindowTexts::HelpPatternName(9), WindowTexts::HelpPatternRule(9),
       {{9, 1}, {9, 2}, {9, 3}, {10, 1}, {10, 3}, {10, 4}, {2, 2}, {2, 4}, {12, 1}, {12, 3}}},
      {WindowTexts::HelpPatternName(10), WindowTexts::HelpPatternRule(10),
       {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {1, 2}, {7, 1}}},
      {WindowTexts::HelpPatternName(11), WindowTexts::HelpPatternRule(11), {{11, 1}, {11, 2}, {11, 3}, {11, 4}}},
      {WindowTexts::HelpPatternName(12), WindowTexts::HelpPatternRule(12), {{14, 1}, {15, 1}}},
  };
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(WindowTexts::HelpTitle());
  resize(kWindowWidth, kWindowHeight);
  // The page is made without a parent because the scroll area takes ownership of it in setWidget.
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* rules = new QLabel(WindowTexts::HelpHowToPlay(), page);
  rules->setWordWrap(true);
  rules->setTextFormat(Qt::RichText);
  column->addWidget(rules);
  auto* heading = new QLabel(WindowTexts::HelpPatternsHeading(), page);
  heading->setTextFormat(Qt::RichText);
  column->addWidget(heading);
  // The grid has no parent until addLayout hands it to the column; its labels are already children
  // of the page.
  auto* grid = new QGridLayout;
  // The ratio is read once, so all the examples are drawn for the screen ratio known while the
  // window is being made.
  const qreal ratio = devicePixelRatioF();
  int row = 0;
  for (const PatternExample& example : Examples()) {
    // The two-argument arg fills both places in one pass, so a percent sign in a name is not taken
    // for a place marker. Name and rule are shown as rich text, so any markup in them takes
    // effect.
    auto* name = new QLabel(QStringLiteral("<b>%1</b><br>%2").arg(example.Name, example.Rule), page);
    name->setWordWrap(true);
    name->setTextFormat(Qt::RichText);
    auto* cards = new QLabel(page);
    cards->setPixmap(CardsPicture(example.Cards, ratio));
    grid->addWidget(name, row, 0);
    grid->addWidget(cards, row, 1, Qt::AlignLeft);
    // Both lists grow once per row, so the same index gives a pattern's text and its picture.
    patternNames.push_back(name);
    patternPictures.push_back(cards);
    ++row;
  }
  // The text column takes the spare width, and the pictures keep their own size.
  grid->setColumnStretch(0, 1);
  column->addLayout(grid);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  // The page follows the width of the scroll area, so the wrapped texts reflow when the window is
  // resized.
  scroll->setWidgetResizable(true);
  closeButton = new QPushButton(WindowTexts::HelpClose(), this);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(scroll);
  outer->addWidget(closeButton, 0, Qt::AlignRight);
}

}  // namespace landlord
