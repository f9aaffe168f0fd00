// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScoreGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace landlord {

// Replaces the table view's scroll range at each geometry update with one counted in fixed-height
// rows, and stays at its end until the user scrolls away.
ScoreGrid::ScoreGrid(int rowHeight, QWidget* parent) : QTableView(parent), RowHeight(rowHeight) {
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!Updating) FollowNewest = value == verticalScrollBar()->maximum();
  });
}

int ScoreGrid::WholeRows() const {
  return std::max(1, viewport()->height() / RowHeight);
}

// The range ends where the last row follows whole rows from the top; a step is one row.
void ScoreGrid::updateGeometries() {
  // The new range may move the value; the flag keeps that from counting as the user's scrolling.
  Updating = true;
  QTableView::updateGeometries();
  const int rows = model() != nullptr ? model()->rowCount() : 0;
  QScrollBar* bar = verticalScrollBar();
  // 10 rows of 20 pixels in a 130-pixel viewport: 6 fit, the range ends at 80, and 10 pixels stay
  // empty.
  bar->setRange(0, std::max(0, rows - WholeRows()) * RowHeight);
  bar->setSingleStep(RowHeight);
  bar->setPageStep(WholeRows() * RowHeight);
  if (FollowNewest) bar->setValue(bar->maximum());
  Updating = false;
}

void ScoreGrid::ShowNewestRows() {
  FollowNewest = true;
  updateGeometries();
}

}  // namespace landlord
