// SPDX-License-Identifier: GPL-3.0-or-later
// DeadEnds: the rests whose walk completes no lot, remembered across searches.
//
// Without a floor, the walk of a rest from a start row below the top level reads nothing of the
// search but how far the path's worth lies below the best reported worth less the bound's margin (the
// deficit): no lot completed means no best worth raised, so the whole walk is a function of the
// rest, the start row and the deficit. A larger deficit only prunes more, and so does a floor, a
// score ceiling or a best-only goal; a rest once found dead at a deficit is dead at every larger one,
// in every search. The same rests come back at every decision of a round, and rests of the same
// shape in every round, so the walk asks here before it walks a rest, and tells here what it found.
#pragma once

#include <cstdint>
#include <memory>

namespace landlord {

class DeadEnds {
 public:
  // The walk of Rest (the key the walk knows it by: its packed counts, or its shape where that is
  // all the walk reads of it) from StartRow at Deficit is known to complete no lot.
  bool Known(std::uint64_t rest, int startRow, int deficit) const {
    if (!Slots) return false;
    const Slot& slot = Slots[Index(rest, startRow)];
    return slot.Rest == rest && slot.StartRow == startRow && deficit >= slot.Deficit;
  }
  // The walk of Rest from StartRow at Deficit completed no lot, and nothing but the deficit pruned it.
  void Learn(std::uint64_t rest, int startRow, int deficit);
  // Everything learnt so far is forgotten (for timing a first search).
  void Forget();

 private:
  // Trivial, so that the table is zeroed at once: a start row of 0 marks an empty slot.
  struct Slot {
    std::uint64_t Rest;
    std::int16_t StartRow;
    std::int16_t Deficit;  // the least deficit it is known dead at
  };
  static constexpr int kIndexBits = 12;
  static std::size_t Index(std::uint64_t rest, int startRow) {
    return static_cast<std::size_t>(
        ((rest ^ static_cast<std::uint64_t>(startRow) << 59) * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
  }
  std::unique_ptr<Slot[]> Slots;  // made, and zeroed, at the first lesson
};

// The dead ends of the calling thread, shared by its searches.
DeadEnds& ThreadDeadEnds();

}  // namespace landlord
