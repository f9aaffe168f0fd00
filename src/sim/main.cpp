// SPDX-License-Identifier: GPL-3.0-or-later
// landlord-sim: the core driven from the command line, one subcommand per run.
#include <array>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "sim/Arena.h"
#include "sim/Decide.h"
#include "sim/RulesCommands.h"
#include "sim/Selfplay.h"
#include "sim/Subcommand.h"

namespace {

using landlord::sim::TSubcommand;

// One row per subcommand.
constexpr std::array kSubcommands = {
    TSubcommand{"classify", "", landlord::sim::RunClassify},
    TSubcommand{"compare", "", landlord::sim::RunCompare},
    TSubcommand{"decompose", "", landlord::sim::RunDecompose},
    TSubcommand{"decide", "[--player classic|fair|expert] [--budget N]", landlord::sim::RunDecide},
    TSubcommand{"selfplay", "[--seed S] [--rounds N] [--trace] [--check] [--players A,B,C] [--budget N]",
                landlord::sim::RunSelfplay},
    TSubcommand{"arena", "--a KIND --b KIND --deals N --seed S [--budget N] [--jobs N]", landlord::sim::RunArena},
};

int Usage(const std::string& reason) {
  if (!reason.empty()) std::cerr << "landlord-sim: " << reason << '\n';
  std::cerr << "usage: landlord-sim <subcommand> [arguments] < requests\n"
               "subcommands:\n";
  for (const TSubcommand& command : kSubcommands) {
    std::cerr << "  " << command.Name << (command.Synopsis.empty() ? "" : " ") << command.Synopsis << '\n';
  }
  return landlord::sim::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no subcommand given");
  const std::string name = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const TSubcommand& command : kSubcommands) {
    if (command.Name != name) continue;
    try {
      std::ios::sync_with_stdio(false);
      return command.Run(std::cin, std::cout, std::span<const std::string>(args));
    } catch (const landlord::sim::TUsageError& error) {
      return Usage(error.what());
    }
  }
  return Usage("unknown subcommand '" + name + "'");
}
