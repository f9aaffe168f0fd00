// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim: the core driven from the command line, one subcommand per run.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Arena.h"
#include "sim/Decide.h"
#include "sim/HintCommand.h"
#include "sim/OutputBuffer.h"
#include "sim/RulesCommands.h"
#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace {

using landlord::sim::Subcommand;

// One row per subcommand.
constexpr std::array kSubcommands = {
    Subcommand{"classify", "", "Reads one card set a line and answers its pattern code and its value.",
               landlord::sim::RunClassify},
    Subcommand{
        "compare", "",
        "Reads \"<table> <offered> <bombs allowed>\" a line and answers how the offered play meets the "
        "table's.",
        landlord::sim::RunCompare},
    Subcommand{"decompose", "",
               "Reads \"lead <hand>\" or \"beat <hand> <table>\" a line and answers the plays the computer "
               "player would rank.",
               landlord::sim::RunDecompose},
    Subcommand{"decide", "[--player classic|fair|expert] [--budget N]",
               "Reads \"<seat> <landlord> <owner> <table> <hand1> <hand2> <hand3>\" a line (and, for the fair "
               "and expert players, \"<kept> <played1> <played2> <played3>\") and answers one computer turn.",
               landlord::sim::RunDecide},
    Subcommand{"hint", "",
               "Reads \"<hand> <table>\" a line (table - when leading) and answers the plays the hint offers, "
               "in its order.",
               landlord::sim::RunHint},
    Subcommand{"selfplay",
               "[--seed S | --deal N] [--rounds N] [--trace] [--check] [--players A,B,C] [--budget N] [--games G] [--jobs N]",
               "Plays whole games, every seat a computer player, and ends with the game's signature line.",
               landlord::sim::RunSelfplay},
    Subcommand{"arena", "--a KIND --b KIND --deals N --seed S [--budget N] [--jobs N]",
               "Plays duplicate matches of two kinds of computer player, each deal both ways round, and ends "
               "with A's win rate.",
               landlord::sim::RunArena},
};

// Shared by the general help and the help of a single subcommand, so both describe the cards in
// the same words.
constexpr std::string_view kCardsNote =
    "Cards are one character each: 3 4 5 6 7 8 9 T J Q K A 2, B (small joker), R (big joker); - is no "
    "cards.\n";

bool AsksForHelp(std::string_view word) {
  return word == "--help" || word == "-h";
}

// The stream is a parameter because the same text goes to standard output when help is asked for
// and to standard error after a mistake.
void WriteUsage(std::ostream& out) {
  out << "usage: landlord-sim <subcommand> [arguments] < requests\n"
         "       landlord-sim [<subcommand>] --help\n"
         "       landlord-sim --version\n"
         "subcommands:\n";
  for (const Subcommand& command : kSubcommands) {
    // The space before the synopsis is written only when there is one, so a command without
    // arguments leaves no trailing blank.
    out << "  " << command.Name << (command.Synopsis.empty() ? "" : " ") << command.Synopsis << '\n';
  }
}

// Returns the exit code so that main can report a mistake and leave in one statement.
int Usage(const std::string& reason) {
  if (!reason.empty()) std::cerr << "landlord-sim: " << reason << '\n';
  WriteUsage(std::cerr);
  return landlord::sim::kExitUsage;
}

// Asked-for texts go to standard output; a failed write is an error like any other output's.
int Answer(const std::function<void(std::ostream&)>& write) {
  write(std::cout);
  // The text may still sit in the stream's buffer, where a write error can't show, so it is
  // flushed before the stream is tested.
  std::cout.flush();
  if (std::cout) return landlord::sim::kExitOk;
  std::cerr << "landlord-sim: cannot write output\n";
  return landlord::sim::kExitOutputFailed;
}

int Help() {
  return Answer([](std::ostream& out) {
    out << "landlord-sim: the game's rules and computer players, driven from the command line.\n";
    WriteUsage(out);
    out << kCardsNote << "'landlord-sim <subcommand> --help' tells what a subcommand reads and answers.\n";
  });
}

int SubcommandHelp(const Subcommand& command) {
  return Answer([&command](std::ostream& out) {
    out << "usage: landlord-sim " << command.Name << (command.Synopsis.empty() ? "" : " ") << command.Synopsis
        << " < requests\n"
        << command.Summary << '\n'
        << kCardsNote;
  });
}

// Runs a subcommand on the process's streams; whatever it wrote must have reached standard output.
int Run(const Subcommand& command, std::span<const std::string> args) {
  // This has to come before any input or output on the standard streams, because the effect of a
  // later call is up to the implementation.
  std::ios::sync_with_stdio(false);
  landlord::sim::OutputBuffer buffer(STDOUT_FILENO);
  // The stream only points to the buffer, so the buffer is declared first and is destroyed last.
  std::ostream out(&buffer);
  // A UsageError thrown here passes through to main, which prints the usage text.
  const int code = command.Run(std::cin, out, args);
  out.flush();
  // The flush pushes out what is left, so the test sees errors from the last bytes too. A failed
  // write overrides the subcommand's own code: even a run that returned kExitOk then ends with
  // kExitOutputFailed.
  if (buffer.Failed()) {
    std::cerr << "landlord-sim: cannot write output: " << buffer.Reason() << '\n';
    return landlord::sim::kExitOutputFailed;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  // This test also protects the lines below, which read argv[1] and build a range starting at argv
  // + 2.
  if (argc < 2) return Usage("no subcommand given");
  const std::string name = argv[1];
  // The general help and the version are recognised only as the first word; words that follow them
  // are ignored.
  if (AsksForHelp(name)) return Help();
  if (name == "--version")
    return Answer([](std::ostream& out) { out << "landlord-sim " LANDLORD_VERSION "\n"; });
  // With just a subcommand name argc is 2, both ends of the range meet and args is empty.
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const Subcommand& command : kSubcommands) {
    if (command.Name != name) continue;
    // A request for help counts anywhere among the arguments and is looked for before they are
    // parsed, so "selfplay --unknown --help" shows the help instead of an error.
    if (std::any_of(args.begin(), args.end(), AsksForHelp)) return SubcommandHelp(command);
    try {
      return Run(command, args);
    } catch (const landlord::sim::UsageError& error) {
      return Usage(error.what());
    }
  }
  // A matching row returns on each of its paths, so this is reached only when no row has the given
  // name.
  return Usage("unknown subcommand '" + name + "'");
}
