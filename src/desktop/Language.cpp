// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "desktop/RegistryStrings.h"

namespace landlord {

namespace {

// The program's settings group and the value the choice is stored under.
const QString kSettingsKeyPath = QStringLiteral("Software/Landlord");
const QString kLanguageValue = QStringLiteral("Language");
// Where the build puts the program's compiled translations among its resources.
const QString kTranslationsFolder = QStringLiteral(":/i18n");

bool IsPlainLocale(const QString& locale) {
  return locale.isEmpty() || locale == u"C" || locale == u"POSIX";
}

// Qt's own translation of the language, from where Qt was built to find it; true when one loaded.
bool InstallQtTranslation(const QString& locale) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_") + locale,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace

QString ProcessEnvironment(const char* name) {
  return qEnvironmentVariable(name);
}

QStringList MessageLocales(const TEnvironment& environment) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty()) break;
  }
  QStringList locales;
  if (!IsPlainLocale(locale)) locales = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
  if (!locale.isEmpty()) locales << locale;
  return locales;
}

// The language part ends at the territory, the codeset or the modifier: "zh_CN.UTF-8@x" is "zh".
std::optional<Language> LanguageOf(const QString& locale) {
  const QString language = locale.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
  if (language == u"zh") return Language::Chinese;
  if (language == u"en") return Language::English;
  return std::nullopt;
}

Language LocaleLanguage(const TEnvironment& environment) {
  for (const QString& locale : MessageLocales(environment))
    if (const std::optional<Language> language = LanguageOf(locale)) return *language;
  return Language::Chinese;
}

Language ChosenLanguage(const QString& choice, const TEnvironment& environment) {
  if (choice == QLatin1String(kChineseChoice)) return Language::Chinese;
  if (choice == QLatin1String(kEnglishChoice)) return Language::English;
  return LocaleLanguage(environment);
}

QString StoredLanguageChoice() {
  const QString choice = ReadRegString(kSettingsKeyPath, kLanguageValue);
  const bool known = choice == QLatin1String(kChineseChoice) || choice == QLatin1String(kEnglishChoice);
  return known ? choice : QString();
}

bool StoreLanguageChoice(const QString& choice) {
  if (!choice.isEmpty() && choice != QLatin1String(kChineseChoice) && choice != QLatin1String(kEnglishChoice))
    return false;
  return WriteRegString(kSettingsKeyPath, kLanguageValue, choice);
}

// The texts are Chinese already: Chinese needs only Qt's own translation.
bool InstallTranslations(Language language) {
  if (language == Language::Chinese) {
    InstallQtTranslation(QStringLiteral("zh_CN"));
    return true;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("landlord_en"), kTranslationsFolder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  InstallQtTranslation(QStringLiteral("en"));
  QLocale::setDefault(QLocale(QLocale::English));
  return true;
}

}  // namespace landlord
