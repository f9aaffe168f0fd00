// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/DeadEnds.h"

#include <cstring>

namespace landlord {

void DeadEnds::Learn(std::uint64_t rest, int startRow, int deficit) {
  if (!Slots) {
    Slots.reset(new Slot[std::size_t{1} << kIndexBits]);
    Forget();
  }
  Slot& slot = Slots[Index(rest, startRow)];
  // A slot keeps the lowest deficit known of its rest; another rest takes it over.
  if (slot.Rest == rest && slot.StartRow == startRow && slot.Deficit <= deficit) return;
  slot = {rest, static_cast<std::int16_t>(startRow), static_cast<std::int16_t>(deficit)};
}

// The table stays, emptied, so that the next search does not make it anew.
void DeadEnds::Forget() {
  if (Slots) std::memset(Slots.get(), 0, sizeof(Slot) << kIndexBits);
}

DeadEnds& ThreadDeadEnds() {
  thread_local DeadEnds deadEnds;
  return deadEnds;
}

}  // namespace landlord
