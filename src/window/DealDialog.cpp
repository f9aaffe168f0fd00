// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DealDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/WindowTexts.h"

namespace landlord {

// Asks for a deal number and reports it by signal. Every edit goes through TextChanged, which
// switches OK on or off, and Confirm parses the text once more before it emits. The closing call
// to TextChanged is needed because the field starts empty without a signal, and OK would otherwise
// begin enabled.
DealDialog::DealDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(WindowTexts::ChooseDealTitle());
  setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(WindowTexts::ChooseDealPrompt(QString::number(kDealNumberLimit - 1)), this);
  Edit = new QLineEdit(this);
  Edit->setMaxLength(static_cast<int>(std::to_string(kDealNumberLimit).size()) + 2);
  prompt->setBuddy(Edit);
  ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ButtonBox->button(QDialogButtonBox::Ok)->setText(WindowTexts::Ok());
  ButtonBox->button(QDialogButtonBox::Cancel)->setText(WindowTexts::Cancel());
  layout->addWidget(prompt);
  layout->addWidget(Edit);
  layout->addWidget(ButtonBox);
  connect(Edit, &QLineEdit::textChanged, this, &DealDialog::TextChanged);
  connect(ButtonBox, &QDialogButtonBox::accepted, this, &DealDialog::Confirm);
  connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  TextChanged();
}

void DealDialog::Ask(const QString& suggested) {
  // New text triggers TextChanged, so OK already matches the suggestion when the dialog opens.
  Edit->setText(suggested);
  Edit->selectAll();
  Edit->setFocus();
  open();
}

void DealDialog::TextChanged() {
  ButtonBox->button(QDialogButtonBox::Ok)
      ->setEnabled(ParseDealNumber(Edit->text().toStdString()).has_value());
}

void DealDialog::Confirm() {
  const std::optional<DealNumber> deal = ParseDealNumber(Edit->text().toStdString());
  if (!deal) return;
  // The dialog closes before the signal goes out, so receivers run with it already hidden; the
  // number is held in a local and does not depend on the field.
  accept();
  emit DealChosen(*deal);
}

}  // namespace landlord
