// SPDX-License-Identifier: GPL-3.0-or-later
// ScoreTableModel: the score table's grid over the score book's rows.
//
// Row n is round n ("第n局"), columns 1 to 3 the running totals of seats 1 to 3 after that round,
// column 4 the landlord's name and column 5 the number of bombs and rockets, left empty when there
// were none. The headings are the seat names, "地主" and "炸弹数"; the first column's heading is empty.
// The model only reads the book; Refresh tells the view that the book has changed.
#pragma once

#include <QAbstractTableModel>

namespace landlord {

class ScoreBook;

class ScoreTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The grid's columns 1 to 5; column 0, the round, is the vertical header.
  static constexpr int kColumnCount = 5;
  static constexpr int kLandlordColumn = 4;
  static constexpr int kBombColumn = 5;

  explicit ScoreTableModel(QObject* parent = nullptr);

  void SetBook(const ScoreBook* book);
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QString Cell(int row, int column) const;

  const ScoreBook* Book = nullptr;
};

}  // namespace landlord
