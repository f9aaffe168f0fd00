// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: Chinese, the language the texts are written in, or English from the
// program's translation.
//
// The desktop's locale chooses it as gettext chooses a message catalogue: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale, and unless that locale is C or POSIX the
// colon-separated list in LANGUAGE comes before it. The first entry in Chinese or English wins; with
// none the windows stay Chinese. A language chosen in the menu is stored in the settings file and
// wins over the locale from the next start on: the windows are built once, in one language.
//
// Qt's own texts (the buttons of its dialogs, the edit menus of text boxes) follow from Qt's
// translations, where the system has them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace landlord {

enum class Language { Chinese, English };

// The stored choices; an empty choice follows the locale.
inline constexpr const char* kChineseChoice = "zh_CN";
inline constexpr const char* kEnglishChoice = "en";

// Reads one environment variable (empty when unset).
using TEnvironment = std::function<QString(const char* name)>;
QString ProcessEnvironment(const char* name);

// The locales gettext would try for messages, in its order.
QStringList MessageLocales(const TEnvironment& environment);
// The language of a locale name ("en_GB.UTF-8", "zh_TW", "en"), when the program has it.
std::optional<Language> LanguageOf(const QString& locale);
Language LocaleLanguage(const TEnvironment& environment);

// A stored choice, or the locale's language for an empty or unknown one.
Language ChosenLanguage(const QString& choice, const TEnvironment& environment);

// The choice in the settings file: "", kChineseChoice or kEnglishChoice. Anything else reads as "".
QString StoredLanguageChoice();
// False when the choice is not one of those or could not be stored.
bool StoreLanguageChoice(const QString& choice);

// Loads the program's translation and Qt's own into the application for the language. Returns false
// when the program's own translation could not be loaded (the windows then stay Chinese).
bool InstallTranslations(Language language);

}  // namespace landlord
