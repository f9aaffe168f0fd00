// SPDX-License-Identifier: GPL-3.0-or-later
// Play pattern codes: three characters, a family and two parameters ("010", "93G", "2C1", "999").
//
// The code is the currency in which the rules talk, and it is asked for at every step of the lot
// search, so it is kept as one packed integer and turned into text only at the edges (tools, traces).
// The empty code means "no legal play".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace landlord {

class Pattern {
 public:
  constexpr Pattern() = default;
  // From exactly three characters; anything else gives the empty code.
  constexpr Pattern(const char* text) : Packed(Pack(std::string_view(text))) {}  // NOLINT: implicit by design
  static constexpr Pattern FromText(std::string_view text) {
    Pattern code;
    code.Packed = Pack(text);
    return code;
  }
  static constexpr Pattern FromChars(char family, char second, char third) {
    Pattern code;
    code.Packed = PackChars(family, second, third);
    return code;
  }

  constexpr bool Empty() const { return Packed == 0; }
  constexpr char Family() const { return static_cast<char>(Packed >> 16); }
  constexpr char Second() const { return static_cast<char>((Packed >> 8) & 0xFF); }
  constexpr char Third() const { return static_cast<char>(Packed & 0xFF); }
  constexpr std::uint32_t Raw() const { return Packed; }
  std::string Text() const { return Empty() ? std::string() : std::string{Family(), Second(), Third()}; }

  friend constexpr bool operator==(Pattern, Pattern) = default;

 private:
  static constexpr std::uint32_t PackChars(char a, char b, char c) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(a)) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c));
  }
  static constexpr std::uint32_t Pack(std::string_view text) {
    return text.size() == 3 ? PackChars(text[0], text[1], text[2]) : 0;
  }

  std::uint32_t Packed = 0;
};

inline constexpr Pattern kSingleCode = "010";
inline constexpr Pattern kPairCode = "020";
inline constexpr Pattern kTripleCode = "030";
inline constexpr Pattern kBombCode = "040";
inline constexpr Pattern kRocketCode = "999";

}  // namespace landlord
