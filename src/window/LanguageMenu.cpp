// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LanguageMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <memory>

#include "window/WindowTexts.h"

namespace landlord {

namespace {

// The window the menu belongs to: submenus are windows of their own.
QWidget* OwnerWindow(QWidget* menu) {
  QWidget* widget = menu;
  // The climb stops at the first parent that is not a menu. If there is none the result is null,
  // and the message box then opens without a parent.
  while (qobject_cast<QMenu*>(widget) != nullptr)
    widget = widget->parentWidget();
  return widget != nullptr ? widget->window() : nullptr;
}

void OpenMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  auto* box = new QMessageBox(icon, WindowTexts::Caption(), text, QMessageBox::Ok, parent);
  // The box outlives this function, since open returns at once, so it has to delete itself when
  // closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

QMenu* AddLanguageMenu(QMenu& settings, const LanguageMenuChoices& choices, const QString& chosen,
                       std::function<bool(const QString&)> store) {
  QMenu* menu = settings.addMenu(WindowTexts::LanguageMenu());
  menu->setToolTipsVisible(true);
  // An action group is exclusive by default, so checking one item clears the others.
  auto* group = new QActionGroup(menu);
  const std::pair<QString, QString> items[] = {{WindowTexts::SystemLanguage(), choices.System},
                                               {WindowTexts::ChineseLanguage(), choices.Chinese},
                                               {WindowTexts::EnglishLanguage(), choices.English}};
  for (const auto& [text, choice] : items) {
    QAction* action = menu->addAction(text);
    // The handler reads the choice back from here, so it does not depend on the translated text.
    action->setData(choice);
    action->setCheckable(true);
    // If the chosen value equals none of the three choices, no item starts checked.
    action->setChecked(choice == chosen);
    action->setStatusTip(WindowTexts::LanguageHint());
    action->setToolTip(WindowTexts::LanguageHint());
    group->addAction(action);
  }
  // The choice in force, shared by the handler's copies.
  auto current = std::make_shared<QString>(chosen);
  // The handler holds its own copy of store and a share of current, as both must live on after
  // this function returns. The menu is the context object, so the connection ends with it.
  QObject::connect(group, &QActionGroup::triggered, menu, [menu, group, current, store](QAction* action) {
    const QString choice = action->data().toString();
    // Clicking the item already in force also triggers the group; nothing is stored and no message
    // appears.
    if (choice == *current) return;
    if (!store(choice)) {
      // Qt has moved the check before this handler runs. If Chinese is in force and storing
      // English fails, the check goes from English back to Chinese.
      for (QAction* item : group->actions())
        item->setChecked(item->data().toString() == *current);
      OpenMessage(OwnerWindow(menu), QMessageBox::Warning, WindowTexts::LanguageNotStored());
      return;
    }
    *current = choice;
    OpenMessage(OwnerWindow(menu), QMessageBox::Information, WindowTexts::LanguageChanged());
  });
  return menu;
}

}  // namespace landlord
