// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>

namespace landlord {

namespace {

constexpr const char* kProgramName = "landlord";

// Qt's own options of a GUI program: those that take a value, then the switches.
constexpr std::array kToolkitValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
constexpr std::array kToolkitSwitches = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddToolkitOptions(QCommandLineParser& parser) {
  for (const char* name : kToolkitValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitSwitches) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// --help names Qt's options; --help-all lists them.
QString ToolkitHelp(bool all) {
  if (!all)
    return QStringLiteral(
        "\nThe usual options of Qt programs (-platform, -display, -style, ...) are taken too.\n");
  QStringList names;
  for (const char* name : kToolkitValueOptions)
    names << QStringLiteral("-%1 <value>").arg(QString::fromLatin1(name));
  for (const char* name : kToolkitSwitches)
    names << QStringLiteral("-%1").arg(QString::fromLatin1(name));
  return QStringLiteral("\nQt options:\n  %1\n").arg(names.join(QStringLiteral("\n  ")));
}

// The start checks look for a display where the environment names it; -platform and -display name it
// on the command line instead, and stand for QT_QPA_PLATFORM and DISPLAY.
void PassDisplayChoice(const QCommandLineParser& parser) {
  if (parser.isSet(QStringLiteral("platform")))
    qputenv("QT_QPA_PLATFORM", parser.value(QStringLiteral("platform")).toLocal8Bit());
  if (parser.isSet(QStringLiteral("display")))
    qputenv("DISPLAY", parser.value(QStringLiteral("display")).toLocal8Bit());
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

int Refuse(const QString& reason) {
  Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                    .arg(QString::fromLatin1(kProgramName), reason));
  return kExitCommandLine;
}

// The help text names the program as it was started; a core application made for that moment gives
// the parser the name without the folder it was started from.
QString HelpText(const QCommandLineParser& parser) {
  int argc = 1;
  char name[] = "landlord";
  char* argv[] = {name, nullptr};
  const QCoreApplication core(argc, argv);
  return parser.helpText();
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The three-seat card game of the landlord and the two farmers, against two computer players.\n"
      "F2 deals a new game; the windows' language follows the desktop's locale unless one is chosen\n"
      "in the game's settings menu."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  AddToolkitOptions(parser);
  if (!parser.parse(arguments)) return Refuse(parser.errorText());
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, HelpText(parser) + ToolkitHelp(parser.isSet(QStringLiteral("help-all"))));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout,
          QStringLiteral("%1 %2\n").arg(QString::fromLatin1(kProgramName), QStringLiteral(LANDLORD_VERSION)));
    return 0;
  }
  if (!parser.positionalArguments().isEmpty())
    return Refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
  PassDisplayChoice(parser);
  return std::nullopt;
}

}  // namespace landlord
