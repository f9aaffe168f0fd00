// SPDX-License-Identifier: GPL-3.0-or-later
// DealDialog: 游戏 → 选择牌局..., the deal number to play.
//
// A small window-modal dialog opened with open(): it returns at once, and DealChosen reports the
// number when the person confirms one. OK stays disabled until the text is a deal number.
#pragma once

#include <QDialog>

#include "game/DealNumber.h"

class QDialogButtonBox;
class QLineEdit;

namespace landlord {

class DealDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DealDialog(QWidget* parent = nullptr);

  // Opens the dialog with Suggested written in, selected.
  void Ask(const QString& suggested);
  QLineEdit* NumberEdit() const { return Edit; }
  QDialogButtonBox* Buttons() const { return ButtonBox; }

 signals:
  void DealChosen(landlord::DealNumber deal);

 private:
  void TextChanged();
  void Confirm();

  QLineEdit* Edit = nullptr;
  QDialogButtonBox* ButtonBox = nullptr;
};

}  // namespace landlord
