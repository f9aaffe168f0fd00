// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DealNumber.h"

#include <charconv>

namespace landlord {
namespace {

// Packs a round's seed and first seat into one integer, and takes such an integer, or its decimal
// text, apart again. The seed fills the low 32 bits and the seat, counted from zero, sits above
// them, so parsing ends in the same range check as unpacking.
constexpr int kSeedBits = 32;
constexpr std::uint64_t kSeedMask = (1ULL << kSeedBits) - 1;

}  // namespace

std::uint64_t DealNumber::Number() const {
  // Seed 7 with first seat 2 gives 7 + 4294967296 = 4294967303.
  return Seed + (static_cast<std::uint64_t>(FirstSeat - 1) << kSeedBits);
}

std::optional<DealNumber> DealFromNumber(std::uint64_t number) {
  // Below the limit the high part is 0, 1 or 2, so the seat comes out as 1 to 3.
  if (number >= kDealNumberLimit) return std::nullopt;
  return DealNumber{static_cast<std::uint32_t>(number & kSeedMask),
                    static_cast<int>(number >> kSeedBits) + 1};
}

std::string FormatDealNumber(const DealNumber& deal) {
  return std::to_string(deal.Number());
}

std::optional<DealNumber> ParseDealNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  // A number too big for 64 bits sets the error; in "12 3" reading stops at the inner blank, short
  // of the end.
  if (error != std::errc() || at != end) return std::nullopt;
  return DealFromNumber(number);
}

}  // namespace landlord
