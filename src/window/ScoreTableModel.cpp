// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScoreTableModel.h"

#include "game/ScoreBook.h"
#include "window/WindowTexts.h"

namespace landlord {

ScoreTableModel::ScoreTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ScoreTableModel::SetBook(const ScoreBook* book) {
  beginResetModel();
  Book = book;
  endResetModel();
}

void ScoreTableModel::Refresh() {
  beginResetModel();
  endResetModel();
}

int ScoreTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !Book ? 0 : Book->RecordCount();
}

int ScoreTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// Grid row n is model row n - 1; grid column c is model column c - 1. The book gives the numbers
// and names; the window's own headings come from its table of texts.
QString ScoreTableModel::Cell(int row, int column) const {
  if (!Book) return {};
  if (row == 0 && column == kLandlordColumn) return WindowTexts::LandlordHeading();
  if (row == 0 && column == kBombColumn) return WindowTexts::BombHeading();
  if (row > 0 && column == 0) return WindowTexts::RoundHeading(Book->Row(row).Round);
  return QString::fromStdString(Book->CellText(row, column));
}

QVariant ScoreTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  return Cell(index.row() + 1, index.column() + 1);
}

QVariant ScoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  return orientation == Qt::Horizontal ? Cell(0, section + 1) : Cell(section + 1, 0);
}

}  // namespace landlord
