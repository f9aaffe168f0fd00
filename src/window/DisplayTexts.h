// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own display texts: title, version, credits, the about window's texts, the web and
// mail addresses, the settings key and the two reveal key sequences, as the windows, the first-run
// launcher and the round driver take them (UTF-8).
//
// The readable ones come from WindowTexts, translated. The reveal key sequences are kept scrambled in
// the program file, so that a look at its strings does not give them away, and are unscrambled once
// when the main window is made. The scrambling is a byte-wise XOR with a fixed key stream, so the same
// function both scrambles and unscrambles: a new sequence is written by passing its bytes through
// CodeDisplayText once.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace landlord {

inline constexpr int kAboutLineCount = 7;

struct ProgramTexts {
  std::string CaptionText;
  std::string VersionText;
  std::string StatusText;
  std::string CreditText;
  std::string HomePageText;
  std::string EmailText;
  std::array<std::string, kAboutLineCount> AboutLines;
  std::string RegKeyPath;
  std::string RevealKeyA;
  std::string RevealKeyB;
};

// Scrambles plain bytes, or unscrambles scrambled ones.
std::string CodeDisplayText(std::string_view bytes);

// Fills in every text; later calls do nothing.
void DecodeDisplayTexts();
// The texts DecodeDisplayTexts filled in (all empty before it).
const ProgramTexts& DisplayTexts();
// The application's title: the caption, a blank and the version (the notification area's tooltip).
std::string ApplicationTitle();
// The scrambled form of the first reveal key, as stored in the program (for checks that it is).
std::string_view StoredRevealKey();

}  // namespace landlord
