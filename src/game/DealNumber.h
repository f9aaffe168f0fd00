// SPDX-License-Identifier: GPL-3.0-or-later
// DealNumber: the one number that names a round's deal.
//
// A round is dealt from two things: the state of the random source when its shuffle begins and the
// seat that receives the first card (the last round's winner). The number joins them one to one:
// state + 2^32 * (first seat - 1). A game's first round, dealt from seat 1, is thus numbered with the
// state itself, as `landlord-sim selfplay --seed` names it. With the deck's cards in the order they
// were made (Deck::RestoreMadeOrder), the number fixes every card of the deal; with the same bids and
// plays, the round is then the same to the last card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace landlord {

struct DealNumber {
  std::uint32_t Seed = 0;
  int FirstSeat = 1;  // 1..3

  std::uint64_t Number() const;
  bool operator==(const DealNumber&) const = default;
};

inline constexpr std::uint64_t kDealNumberLimit = 3ULL << 32;  // numbers are below it

// The deal a number names; none for a number at or above the limit.
std::optional<DealNumber> DealFromNumber(std::uint64_t number);
// The number in decimal.
std::string FormatDealNumber(const DealNumber& deal);
// Decimal digits only (surrounding blanks allowed), below the limit.
std::optional<DealNumber> ParseDealNumber(std::string_view text);

}  // namespace landlord
