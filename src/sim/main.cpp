// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim: the core driven from the command line, one subcommand per run.
#include <unistd.h>

#include <array>
#include <iostream>
#include <span>
#include <string>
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
    Subcommand{"classify", "", landlord::sim::RunClassify},
    Subcommand{"compare", "", landlord::sim::RunCompare},
    Subcommand{"decompose", "", landlord::sim::RunDecompose},
    Subcommand{"decide", "[--player classic|fair|expert] [--budget N]", landlord::sim::RunDecide},
    Subcommand{"hint", "", landlord::sim::RunHint},
    Subcommand{"selfplay", "[--seed S] [--rounds N] [--trace] [--check] [--players A,B,C] [--budget N]",
                landlord::sim::RunSelfplay},
    Subcommand{"arena", "--a KIND --b KIND --deals N --seed S [--budget N] [--jobs N]", landlord::sim::RunArena},
};

int Usage(const std::string& reason) {
  if (!reason.empty()) std::cerr << "landlord-sim: " << reason << '\n';
  std::cerr << "usage: landlord-sim <subcommand> [arguments] < requests\n"
               "subcommands:\n";
  for (const Subcommand& command : kSubcommands) {
    std::cerr << "  " << command.Name << (command.Synopsis.empty() ? "" : " ") << command.Synopsis << '\n';
  }
  return landlord::sim::kExitUsage;
}

// Runs a subcommand on the process's streams; whatever it wrote must have reached standard output.
int Run(const Subcommand& command, std::span<const std::string> args) {
  std::ios::sync_with_stdio(false);
  landlord::sim::OutputBuffer buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  const int code = command.Run(std::cin, out, args);
  out.flush();
  if (buffer.Failed()) {
    std::cerr << "landlord-sim: cannot write output: " << buffer.Reason() << '\n';
    return landlord::sim::kExitOutputFailed;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no subcommand given");
  const std::string name = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const Subcommand& command : kSubcommands) {
    if (command.Name != name) continue;
    try {
      return Run(command, args);
    } catch (const landlord::sim::UsageError& error) {
      return Usage(error.what());
    }
  }
  return Usage("unknown subcommand '" + name + "'");
}
