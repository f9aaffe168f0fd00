// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopText.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace landlord {
namespace {

// A reader of Exec values written from the format's rules alone: first the string escapes are undone,
// then the command line is split into arguments with the quoting undone, then "%%" becomes '%'.
QString UndoStringEscapes(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it stands.
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    // A character without a meaning of its own stands for itself, which also turns a doubled
    // backslash into a single one.
    out += next == u's'   ? QChar(u' ')
           : next == u'n' ? QChar(u'\n')
           : next == u't' ? QChar(u'\t')
           : next == u'r' ? QChar(u'\r')
                          : next;
  }
  return out;
}

QStringList ReadExecValue(const QString& value) {
  // The order matters. For a folder named $HOME the file holds two backslashes before the dollar
  // sign; this pass leaves one, and the quoting below takes that one away.
  const QString line = UndoStringEscapes(value);
  QStringList arguments;
  QString current;
  // inArgument records that an argument has begun even while current is empty, so a pair of quotes
  // with nothing between them gives an empty argument, while a run of blanks gives none.
  bool inQuotes = false, inArgument = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    // A backslash escapes only inside quotes; outside them it falls through and is added like any
    // other character.
    if (inQuotes && c == u'\\' && i + 1 < line.size())
      current += line[++i];
    else if (c == u'"')
      inQuotes = !inQuotes, inArgument = true;
    else if (c == u' ' && !inQuotes) {
      if (inArgument) arguments << current;
      current.clear(), inArgument = false;
    } else
      current += c, inArgument = true;
  }
  // The last argument has no blank after it to end it.
  if (inArgument) arguments << current;
  // Done after splitting, on each argument: 100%% becomes 100%. A single percent sign would stay
  // and make the comparison with the path fail.
  for (QString& argument : arguments)
    argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
  return arguments;
}

// The literals carry C++ escapes on top of those in the file: four backslashes in the source are
// two in the file and one after UndoStringEscapes.
struct ExecCase {
  const char16_t* path;
  const char16_t* written;  // the value as it stands in the file
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its path instead
// of dumping the struct's bytes.
void PrintTo(const ExecCase& exec, std::ostream* os) {
  *os << ::testing::PrintToString(exec.path);
}

class ExecValueTest : public ::testing::TestWithParam<ExecCase> {};

// What a launcher runs: the path itself, or a shell given the path, never a first word with '%' or '='.
void ExpectRunsPath(const QString& execValue, const QString& path) {
  const QStringList arguments = ReadExecValue(execValue);
  ASSERT_FALSE(arguments.isEmpty());
  EXPECT_EQ(arguments.last(), path);
  // In the shell form the path arrives as $0 and is expanded inside quotes, so the shell never
  // parses its characters as script.
  if (arguments.size() > 1) {
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                      QStringLiteral("exec \"$0\""), path}));
  }
  EXPECT_FALSE(arguments.first().contains(u'%') || arguments.first().contains(u'='));
}

// The exact text pins the form chosen, and the separate reader shows that this form really gives
// the path back.
TEST_P(ExecValueTest, QuotesOnlyWhatMustBeQuotedAndReadsBackAsThePath) {
  const QString path = QString::fromUtf16(GetParam().path);
  EXPECT_EQ(ExecValue(path), QString::fromUtf16(GetParam().written));
  ExpectRunsPath(ExecValue(path), path);
}

// A blank or a shell character calls for quotes, while a percent or equals sign calls for the
// shell form. "/tmp/50% off/x" needs both: the shell in front, the sign doubled and the path in
// quotes. "/opt/a=b/x" gets the shell but no quotes, and Chinese letters need neither.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecValueTest,
    ::testing::Values(ExecCase{u"/usr/bin/landlord", u"/usr/bin/landlord"},
                      ExecCase{u"/opt/my games/landlord", u"\"/opt/my games/landlord\""},
                      ExecCase{u"/tmp/say \"hi\"/x", u"\"/tmp/say \\\\\"hi\\\\\"/x\""},
                      ExecCase{u"/tmp/back\\slash/x", u"\"/tmp/back\\\\\\\\slash/x\""},
                      ExecCase{u"/tmp/$HOME/x", u"\"/tmp/\\\\$HOME/x\""},
                      ExecCase{u"/tmp/`id`/x", u"\"/tmp/\\\\`id\\\\`/x\""},
                      ExecCase{u"/tmp/100%/x", u"/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" /tmp/100%%/x"},
                      ExecCase{u"/tmp/50% off/x",
                               u"/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/tmp/50%% off/x\""},
                      ExecCase{u"/opt/a=b/x", u"/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" /opt/a=b/x"},
                      ExecCase{u"/tmp/it's/x", u"\"/tmp/it's/x\""},
                      ExecCase{u"/tmp/a\tb/x", u"\"/tmp/a\\tb/x\""},
                      ExecCase{u"/tmp/a\nb/x", u"\"/tmp/a\\nb/x\""},
                      ExecCase{u"/tmp/~;|&<>*?#()/x", u"\"/tmp/~;|&<>*?#()/x\""},
                      ExecCase{u"/home/玩家/游戏/landlord", u"/home/玩家/游戏/landlord"}));

TEST(ExecValueTest, EveryReservedCharacterMixedInOnePathReadsBack) {
  // The path already holds two percent signs side by side, which must be written as four to come
  // back as two.
  const QString path = QStringLiteral("/t m\tp/\"'\\><~|&;$*?#()`%% \\\\$$/\\\"x");
  ExpectRunsPath(ExecValue(path), path);
}

TEST(EscapeDesktopStringTest, EscapesBackslashesControlsAndEdgeBlanks) {
  // Blanks turn into \s only at the ends; those between words stay. The bell literal is broken
  // after \x07 because C++ would read the following "de" as more hex digits.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("斗地主"), QStringLiteral("斗地主")},
      {QStringLiteral(" lead and trail "), QStringLiteral("\\slead and trail\\s")},
      {QStringLiteral("a\\b"), QStringLiteral("a\\\\b")},
      {QStringLiteral("two\nlines\ttab\rcr"), QStringLiteral("two\\nlines\\ttab\\rcr")},
      {QStringLiteral("bell\x07"
                      "del\x7f"
                      "gone"),
       QStringLiteral("belldelgone")},
  };
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(EscapeDesktopString(value), written) << value.toStdString();
    // Bell and delete are dropped in writing and cannot come back, so they are taken out before
    // comparing; everything else must return unchanged.
    EXPECT_EQ(UndoStringEscapes(EscapeDesktopString(value)).remove(QChar(0x07)),
              QString(value).remove(QChar(0x07)).remove(QChar(0x7f)));
  }
}

TEST(DesktopFileNameTest, StaysInsideTheFolderAndVisible) {
  // Slashes and a leading dot become underscores: "../../etc/passwd" turns into ".._.._etc_passwd"
  // and then "_._.._etc_passwd". An ending already there is not doubled, whatever its case, and a
  // title with nothing left takes the fallback name.
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("欢乐牌局"), QStringLiteral("欢乐牌局.desktop")},
      {QStringLiteral("a/b"), QStringLiteral("a_b.desktop")},
      {QStringLiteral("../../etc/passwd"), QStringLiteral("_._.._etc_passwd.desktop")},
      {QStringLiteral(".hidden"), QStringLiteral("_hidden.desktop")},
      {QStringLiteral("line\nbreak"), QStringLiteral("line_break.desktop")},
      {QStringLiteral("Game.DESKTOP"), QStringLiteral("Game.desktop")},
      {QString(), QStringLiteral("landlord.desktop")},
      {QStringLiteral("   "), QStringLiteral("landlord.desktop")},
      {QStringLiteral(".desktop"), QStringLiteral("landlord.desktop")},
  };
  for (const auto& [title, name] : cases) {
    EXPECT_EQ(DesktopFileName(title, QStringLiteral("landlord")), name) << title.toStdString();
  }
}

TEST(DesktopFileNameTest, LongTitleIsCutToAFileNameOnWholeCharacters) {
  // 82 three-byte characters fill 246 of the 247 bytes left beside ".desktop"; the four-byte emoji
  // after them must go whole, not leave half of its surrogate pair behind.
  const QString kept(82, QChar(u'牌'));
  const QString name = DesktopFileName(kept + QStringLiteral("😀😀"), QStringLiteral("landlord"));
  EXPECT_EQ(name, kept + QStringLiteral(".desktop"));
  // The limit counts UTF-8 bytes, not characters: 246 for the title and 8 for the ending make 254.
  EXPECT_LE(name.toUtf8().size(), 255);
}

}  // namespace
}  // namespace landlord
