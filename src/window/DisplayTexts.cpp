// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DisplayTexts.h"

#include <QString>
#include <QStringList>
#include <cstdint>

#include "window/WindowTexts.h"

namespace landlord {

using namespace std::string_view_literals;

namespace {

// The key stream: each key byte is the previous one times kKeyFactor plus kKeyIncrement, mod 256.
constexpr std::uint8_t kKeySeed = 0x5A;
// Changing any of the three key constants makes the stored sequences unreadable until they are
// scrambled again.
constexpr std::uint8_t kKeyFactor = 5;
constexpr std::uint8_t kKeyIncrement = 0x3B;

constexpr std::string_view kVersionText = "1.0";
constexpr std::string_view kHomePageText = "https://landlord.example.org/";
constexpr std::string_view kEmailText = "landlord@example.org";
constexpr std::string_view kRegKeyPath = "Software/Landlord";
constexpr std::string_view kRevealKeyA = "\x2A\x98\x49\x7C\xC1\xCF\x05"sv;
constexpr std::string_view kRevealKeyB = "\x2A\x98\x49\x7C\xDA\xD6\x0F"sv;

ProgramTexts Texts;
bool Decoded = false;

}  // namespace

std::string CodeDisplayText(std::string_view bytes) {
  std::string out(bytes);
  // The key restarts with each call, so a sequence must be passed whole; a piece cut from its
  // middle would meet the wrong key bytes.
  std::uint8_t key = kKeySeed;
  for (char& c : out) {
    c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
    // The cast keeps the low eight bits: 0x5A gives 90 * 5 + 59 = 509, which becomes 0xFD, and the
    // next key is 0x2C.
    key = static_cast<std::uint8_t>(key * kKeyFactor + kKeyIncrement);
  }
  return out;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The readable texts come from the window's table in the language chosen; the reveal keys are
// unscrambled.
void DecodeDisplayTexts() {
  // The first call fixes the language of the texts; a language chosen later does not reach them.
  if (Decoded) return;
  Texts.CaptionText = Utf8(WindowTexts::Caption());
  Texts.VersionText = kVersionText;
  Texts.StatusText = Utf8(WindowTexts::Status());
  Texts.CreditText = Utf8(WindowTexts::Credit());
  Texts.HomePageText = kHomePageText;
  Texts.EmailText = kEmailText;
  const QStringList lines = WindowTexts::AboutLines();
  // A table with fewer than seven lines leaves the rest empty, and lines beyond the seventh are
  // dropped.
  for (int line = 0; line < kAboutLineCount; ++line)
    Texts.AboutLines[line] = line < lines.size() ? Utf8(lines[line]) : std::string();
  Texts.RegKeyPath = kRegKeyPath;
  Texts.RevealKeyA = CodeDisplayText(kRevealKeyA);
  Texts.RevealKeyB = CodeDisplayText(kRevealKeyB);
  Decoded = true;
}

// The reference is to the one shared object, so a reference taken before decoding shows the texts
// afterwards.
const ProgramTexts& DisplayTexts() {
  return Texts;
}

std::string ApplicationTitle() {
  // Before decoding, both parts are empty and the result is a single blank.
  return Texts.CaptionText + " " + Texts.VersionText;
}

std::string_view StoredRevealKey() {
  return kRevealKeyA;
}

}  // namespace landlord
