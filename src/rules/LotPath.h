// SPDX-License-Identifier: GPL-3.0-or-later
// TLotPath: the plays of a lot under construction, first play first, as a fixed-capacity stack.
//
// The lot search pushes and pops a play at every step of its recursion; a plane candidate pushes its
// pieces while it is being built. Plays are copied in by value, so the stack never allocates.
#pragma once

#include <array>

#include "rules/CardArray.h"

namespace landlord {

class TLotPath {
 public:
  // A hand holds at most 20 cards, every play at least one, and a plane under construction adds at
  // most five pieces on top.
  static constexpr int kCapacity = 32;

  int Count() const { return Size; }
  bool Empty() const { return Size == 0; }
  const TCardArray& Items(int i) const { return Plays[i - 1]; }  // 1..Count
  const TCardArray* LastPlay() const { return Size > 0 ? &Plays[Size - 1] : nullptr; }
  void Push(const TCardArray& play) {
    if (Size < kCapacity) Plays[Size++] = play;
  }
  void Pop() {
    if (Size > 0) --Size;
  }
  void Clear() { Size = 0; }

 private:
  std::array<TCardArray, kCapacity> Plays{};
  int Size = 0;
};

}  // namespace landlord
