// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one pseudo-random generator: a 32-bit linear congruential state.
//
// It is shared by the shuffle and by the draw that decides whether the human is offered the landlord
// role, and every card object reseeds it from the clock when it is made, so the last card made at
// start-up fixes the first deal. Tools and tests set the seed directly to replay a game.
#pragma once

#include <cstdint>

namespace landlord {

class RandomGenerator {
 public:
  // An integer in 0..n-1: the seed steps to seed * 134775813 + 1 (mod 2^32), and the result is the
  // upper 32 bits of the 64-bit product n * seed.
  std::uint32_t Draw(std::uint32_t n);
  // ((hour * 60 + minute) * 60 + second) * 1000 + millisecond of the time of day, UTC.
  void Reseed();
  void SetSeed(std::uint32_t seed) { Seed = seed; }
  std::uint32_t GetSeed() const { return Seed; }

 private:
  std::uint32_t Seed = 0;
};

// The deal's generator, one per thread.
RandomGenerator& RandomSource();

}  // namespace landlord
