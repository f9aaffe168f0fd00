// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NewGameConfirm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>

#include "desktop/RegistryStrings.h"
#include "window/DisplayTexts.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Holds one asking flag in memory, in a checkable menu item and in a registry value. The menu item
// and the box's check box both go through SetAsking, which updates all three unless told not to
// remember. Ask opens the box without looking at the flag, so whether to ask stays the caller's
// decision.
const QString kAskValueName = QStringLiteral("ConfirmNewGame");

QString KeyPath() {
  return QString::fromStdString(DisplayTexts().RegKeyPath);
}

}  // namespace

NewGameConfirm::NewGameConfirm(QWidget& window) : QObject(&window), Window(window) {
  // Exactly "0" turns asking off; any other text, or an empty key path, leaves it on.
  Asks = KeyPath().isEmpty() || ReadRegString(KeyPath(), kAskValueName) != QStringLiteral("0");
}

void NewGameConfirm::AddSetting(QMenu& menu) {
  askAction = menu.addAction(WindowTexts::ConfirmNewGameSetting(), this, [this](bool on) { SetAsking(on); });
  askAction->setCheckable(true);
  askAction->setChecked(Asks);
}

void NewGameConfirm::SetAsking(bool asking, bool remember) {
  Asks = asking;
  // setChecked does not emit triggered, so the menu's lambda is not run again from here.
  if (askAction != nullptr) askAction->setChecked(asking);
  if (remember && !KeyPath().isEmpty())
    WriteRegString(KeyPath(), kAskValueName, asking ? QStringLiteral("1") : QStringLiteral("0"));
}

QMessageBox* NewGameConfirm::Ask(std::function<void()> yes) {
  // While a box is open, a second call's callback is dropped and the first one stays in force.
  if (Box) return Box;
  auto* box =
      new QMessageBox(QMessageBox::Question, WindowTexts::Caption(), WindowTexts::ConfirmNewGameQuestion(),
                      QMessageBox::Yes | QMessageBox::No, &Window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->setDefaultButton(QMessageBox::No);
  box->button(QMessageBox::Yes)->setText(WindowTexts::NewGameYes());
  box->button(QMessageBox::No)->setText(WindowTexts::NewGameNo());
  box->setCheckBox(new QCheckBox(WindowTexts::DoNotAskAgain(), box));
  // Abandon's reject also ends here, with no Yes clicked, so it counts as a no. A ticked check box
  // takes effect only together with Yes.
  connect(box, &QMessageBox::finished, this, [this, box, yes = std::move(yes)](int) {
    const bool answeredYes = box->clickedButton() == box->button(QMessageBox::Yes);
    if (answeredYes && box->checkBox()->isChecked()) SetAsking(false);
    if (answeredYes) yes();
  });
  // The QPointer becomes null when the box deletes itself, so the next Ask builds a new one.
  Box = box;
  box->open();
  return box;
}

void NewGameConfirm::Abandon() {
  if (Box) Box->reject();
}

}  // namespace landlord
