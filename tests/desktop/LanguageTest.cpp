// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' language: the locale read in gettext's order, a stored choice over it, and the
// choice kept in the settings file.
#include <QFile>
#include <map>

#include "TempHome.h"
#include "desktop/Language.h"
#include "desktop/RegistryStrings.h"

namespace landlord {
namespace {

using Variables = std::map<std::string, QString>;

// The returned lambda keeps its own copy of the map, so the reader stays usable after the
// temporary map it was built from is gone. A name missing from the map answers a null QString,
// while one mapped to "" answers an empty one, which lets a case tell unset from set but empty.
TEnvironment Environment(const Variables& variables) {
  return [variables](const char* name) {
    const auto found = variables.find(name);
    return found == variables.end() ? QString() : found->second;
  };
}

struct LocaleCase {
  const char* Name;
  Variables Set;
  Language Expected;
};

TEST(Language, LocaleIsReadInGettextsOrder) {
  using enum Language;
  // Each row's reader knows only the variables listed in it, so the locale of the machine running
  // the tests cannot change a result. Take "fr:de::en_GB:zh": fr and de are unknown, the empty
  // entry is passed over, and en_GB gives English before zh is reached, although LANG alone,
  // de_DE, would give Chinese.
  const LocaleCase cases[] = {
      {"nothing set", {}, Chinese},
      {"English locale", {{"LANG", "en_US.UTF-8"}}, English},
      {"Chinese locale", {{"LANG", "zh_CN.UTF-8"}}, Chinese},
      {"Taiwan's Chinese", {{"LANG", "zh_TW.Big5"}}, Chinese},
      {"a language the program lacks", {{"LANG", "fr_FR.UTF-8"}}, Chinese},
      {"a modifier", {{"LC_ALL", "en_IE@euro"}}, English},
      {"LC_ALL over LANG", {{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Chinese},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, English},
      {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "en_US"}, {"LC_MESSAGES", "zh_CN"}}, English},
      {"empty counts as unset", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US"}}, English},
      {"LANGUAGE before the locale", {{"LANGUAGE", "zh_CN:en"}, {"LANG", "en_US.UTF-8"}}, Chinese},
      {"LANGUAGE's first known entry", {{"LANGUAGE", "fr:de::en_GB:zh"}, {"LANG", "de_DE.UTF-8"}}, English},
      {"LANGUAGE without a known entry", {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, English},
      {"LANGUAGE ignored in the C locale", {{"LANGUAGE", "en"}, {"LANG", "C"}}, Chinese},
      {"LANGUAGE ignored in the POSIX locale", {{"LANGUAGE", "en"}, {"LC_ALL", "POSIX"}}, Chinese},
      {"LANGUAGE ignored without a locale", {{"LANGUAGE", "en"}}, Chinese},
      {"LANGUAGE ignored when LC_ALL is C",
       {{"LANGUAGE", "en"}, {"LC_ALL", "C"}, {"LANG", "en_US"}},
       Chinese},
  };
  for (const LocaleCase& test : cases)
    EXPECT_EQ(LocaleLanguage(Environment(test.Set)), test.Expected) << test.Name;
}

// The first two checks pair a choice with a locale of the other language, so an answer taken from
// the locale would show. The last two use the English reader because Chinese is also the answer
// when nothing is known, which would hide a locale that was never read.
TEST(Language, StoredChoiceWinsOverTheLocaleAndAnUnknownOneFollowsIt) {
  const TEnvironment english = Environment({{"LANG", "en_US.UTF-8"}});
  const TEnvironment chinese = Environment({{"LANG", "zh_CN.UTF-8"}});
  EXPECT_EQ(ChosenLanguage(kChineseChoice, english), Language::Chinese);
  EXPECT_EQ(ChosenLanguage(kEnglishChoice, chinese), Language::English);
  EXPECT_EQ(ChosenLanguage(QString(), english), Language::English);
  EXPECT_EQ(ChosenLanguage(QStringLiteral("fr"), english), Language::English);
}

class LanguageChoiceTest : public testing::TempHome {};

TEST_F(LanguageChoiceTest, ChoiceIsStoredAndReadBack) {
  EXPECT_EQ(StoredLanguageChoice(), QString()) << "no settings file yet";
  // The empty choice comes last on purpose: it has to clear the Chinese choice stored just before
  // it, not merely leave a fresh home empty.
  for (const QString& choice :
       {QString::fromLatin1(kEnglishChoice), QString::fromLatin1(kChineseChoice), QString()}) {
    ASSERT_TRUE(StoreLanguageChoice(choice));
    EXPECT_EQ(StoredLanguageChoice(), choice);
  }
  EXPECT_FALSE(StoreLanguageChoice(QStringLiteral("fr")));
  EXPECT_EQ(StoredLanguageChoice(), QString()) << "a refused choice stores nothing";
}

TEST_F(LanguageChoiceTest, UnknownStoredValueFollowsTheLocale) {
  // Written straight to the settings, since StoreLanguageChoice refuses a value it does not know
  // and could never put one there.
  ASSERT_TRUE(WriteRegString(QStringLiteral("Software/Landlord"), QStringLiteral("Language"),
                             QStringLiteral("klingon")));
  EXPECT_EQ(StoredLanguageChoice(), QString());
}

TEST_F(LanguageChoiceTest, UnwritableSettingsReportFailure) {
  // A regular file standing where a parent folder is needed stops the folder from being created
  // even for root, whom permission bits would not stop.
  QFile blocker(Home() + "/not-a-folder");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Set after SetUp has saved the variable, so TearDown still puts the earlier value back.
  qputenv("XDG_CONFIG_HOME", (Home() + "/not-a-folder/config").toUtf8());
  EXPECT_FALSE(StoreLanguageChoice(QString::fromLatin1(kEnglishChoice)));
}

}  // namespace
}  // namespace landlord
