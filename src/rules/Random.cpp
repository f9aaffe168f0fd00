// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Random.h"

#include <chrono>

namespace landlord {

std::uint32_t RandomGenerator::Draw(std::uint32_t n) {
  Seed = Seed * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * Seed) >> 32);
}

void RandomGenerator::Reseed() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto millisecondsOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  Seed = static_cast<std::uint32_t>(millisecondsOfDay);
}

// One generator per thread: the program deals on one, and the games of a parallel selfplay each on
// their own.
RandomGenerator& RandomSource() {
  thread_local RandomGenerator source;
  return source;
}

}  // namespace landlord
