// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopText.h"

#include <QStringView>

namespace landlord {

namespace {

// '%' is not in this set: QuoteExecArgument doubles it whether or not the argument is quoted.
constexpr QStringView ReservedExecCharacters = u" \t\n\"'\\><~|&;$*?#()`";
constexpr QStringView EscapedInsideQuotes = u"\"`$\\";
constexpr QStringView DesktopSuffix = u".desktop";
// NAME_MAX of the usual Linux file systems, in bytes of the UTF-8 name.
constexpr qsizetype MaxFileNameBytes = 255;

bool NeedsQuoting(const QString& argument) {
  // Without quotes an empty argument would vanish from the command line.
  if (argument.isEmpty()) return true;
  for (const QChar c : argument) {
    if (ReservedExecCharacters.contains(c) || c == u'\r') return true;
  }
  return false;
}

// Cuts whole code points off the end until the UTF-8 form fits in maxBytes.
QString FitUtf8(QString text, qsizetype maxBytes) {
  while (text.toUtf8().size() > maxBytes) {
    // A surrogate pair goes as a whole, since half of one has no valid UTF-8 form.
    text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
  }
  return text;
}

}  // namespace

QString EscapeDesktopString(const QString& value) {
  QString out;
  out.reserve(value.size() + 8);
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    // Only the outermost blanks need the escape: two leading blanks become "\s" and a plain blank,
    // which no longer stands at the end.
    const bool atEnd = i == 0 || i == value.size() - 1;
    if (c == u'\\')
      out += u"\\\\";
    else if (c == u'\n')
      out += u"\\n";
    else if (c == u'\t')
      out += u"\\t";
    else if (c == u'\r')
      out += u"\\r";
    else if (c == u' ' && atEnd)
      out += u"\\s";
    else if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
      out += c;
  }
  return out;
}

QString QuoteExecArgument(const QString& argument) {
  const bool quoted = NeedsQuoting(argument);
  QString out;
  out.reserve(argument.size() + 8);
  if (quoted) out += u'"';
  for (const QChar c : argument) {
    // For example /opt/a$b becomes "/opt/a\$b" here, and EscapeDesktopString later doubles that
    // backslash in the file.
    if (quoted && EscapedInsideQuotes.contains(c)) out += u'\\';
    if (c == u'%') out += u'%';
    out += c;
  }
  if (quoted) out += u'"';
  return out;
}

QStringList ExecArguments(const QString& programPath) {
  if (!programPath.contains(u'%') && !programPath.contains(u'=')) return {programPath};
  // With -c, sh takes the argument after the script as $0, so the path is never parsed as shell
  // text; the quotes around $0 keep a path with blanks in one piece.
  return {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\""), programPath};
}

QString ExecValue(const QString& programPath) {
  QStringList quoted;
  for (const QString& argument : ExecArguments(programPath))
    quoted << QuoteExecArgument(argument);
  return EscapeDesktopString(quoted.join(u' '));
}

QString DesktopFileName(const QString& title, const QString& fallbackStem) {
  QString stem = title;
  // Taken off before the shortening, so that the suffix added at the end is neither doubled nor
  // cut.
  if (stem.endsWith(DesktopSuffix, Qt::CaseInsensitive)) stem.chop(DesktopSuffix.size());
  for (QChar& c : stem) {
    if (c == u'/' || c.unicode() < 0x20 || c.unicode() == 0x7f) c = u'_';
  }
  if (stem.startsWith(u'.')) stem[0] = u'_';
  // The suffix takes 8 of the 255 bytes, leaving 247: a stem of three-byte Chinese characters
  // keeps at most 82 (246 bytes).
  stem = FitUtf8(stem, MaxFileNameBytes - DesktopSuffix.size());
  // Reached, for instance, by a title that is just ".desktop", whose stem is empty once the suffix
  // is off.
  if (stem.trimmed().isEmpty()) stem = fallbackStem;
  return stem + DesktopSuffix.toString();
}

}  // namespace landlord
