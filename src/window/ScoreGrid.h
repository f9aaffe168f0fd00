// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreGrid: the score table's grid, scrolled by whole rows.
//
// The grid's height is not a whole number of rows. Scrolled to its end, a plain table view puts the
// last row at the bottom edge and cuts the top row in half under the heading; this one always starts
// with a whole row and leaves the rest of the last row's height empty below it.
#pragma once

#include <QTableView>

namespace landlord {

class ScoreGrid final : public QTableView {
 public:
  ScoreGrid(int rowHeight, QWidget* parent);
  // Scrolls so that the newest row is in view below whole rows.
  void ShowNewestRows();

 protected:
  void updateGeometries() override;

 private:
  int WholeRows() const;

  int RowHeight;
  bool FollowNewest = false;  // stays at the end while the layout changes, until scrolled away
  bool Updating = false;
};

}  // namespace landlord
