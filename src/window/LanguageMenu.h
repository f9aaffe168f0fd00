// SPDX-License-Identifier: GPL-3.0-or-later
// The settings menu's language submenu: the desktop's language, Chinese or English, one checked.
//
// The windows are built in one language, so a new choice is stored and takes effect at the next
// start, which the items' hints and a message say. The message box is opened, not executed: no event
// loop runs inside the menu's handler. What a choice is and how it is stored belong to the desktop
// integration, which hands them in.
#pragma once

#include <QString>
#include <functional>

class QMenu;

namespace landlord {

struct LanguageMenuChoices {
  QString System;  // follows the desktop's locale
  QString Chinese;
  QString English;
};

// Adds the submenu to Settings with Chosen checked. Store keeps a new choice and returns false when
// it could not; the check then goes back to the choice in force. Returns the submenu.
QMenu* AddLanguageMenu(QMenu& settings, const LanguageMenuChoices& choices, const QString& chosen,
                       std::function<bool(const QString&)> store);

}  // namespace landlord
