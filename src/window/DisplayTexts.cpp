// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DisplayTexts.h"

#include <cstdint>

namespace landlord {

using namespace std::string_view_literals;

namespace {

// The key stream: each key byte is the previous one times kKeyFactor plus kKeyIncrement, mod 256.
constexpr std::uint8_t kKeySeed = 0x5A;
constexpr std::uint8_t kKeyFactor = 5;
constexpr std::uint8_t kKeyIncrement = 0x3B;

constexpr std::string_view kCaptionText = "\xBC\x5C\xA0\xF3\x16\x2B\x85\x87\x72\xE1\xEC\x64"sv;
constexpr std::string_view kVersionText = "\x6B\xD3\x1C"sv;
constexpr std::string_view kStatusText = "\xB2\x7A\x86\xF0\x3A\x10\x88\xA6\x6D\xE1\xEF\x69"sv;
constexpr std::string_view kCreditText =
    "\xBC\x5C\xA0\xF3\x16\x2B\x85\x87\x72\xE1\xEC\x64\x73\x95\x88\x86\xA5\x9C\x9B\x1C\xFA"sv;
constexpr std::string_view kTailText = "\x68\xCD\x1E\x21"sv;
constexpr std::string_view kMiddleText =
    "\xB5\x41\xA0\xF1\x22\x28\x40\x5C\x92\x49\x79\xEC\xB8\x19\x28\x85\xA2\x9B\x9A\x3C\xCA\x58"
    "\x1B\x33\x75\x9C\x2C\x89\xFA\x95\xBD\x7C\x6B\xF8\x74\xB4"sv;
constexpr std::string_view kHomePageText =
    "\x32\x89\x58\x67\xDD\x9B\x4F\x34\xAE\x64\x3A\xBB\xFA\x46\x7A\x07\x04\x68\x04\xC6\x13\xC1"
    "\xDC\xCE\xBC\x7A\xD6\x08\x49"sv;
constexpr std::string_view kEmailText =
    "\x36\x9C\x42\x73\xC2\xCE\x12\x7F\x82\x60\x2C\xBE\xFB\x59\x64\x06\x04\x62\x0E\xC0"sv;
constexpr std::string_view kAboutLine1 =
    "\xBE\x45\xA5\xF3\x14\x1B\x84\xA3\x42\xE3\xF5\x53\x79\x95\x84\x87\x92\x8D\x98\x1A\xF3\x54"
    "\x2C\x1B\x76\xAD\x1F\x8A\xC9\x80\xBC\x4B\x5E\xF9\x71\xBA\xAB\x47\x9C\xDD\xD2\xB4\x17\x7F"
    "\xB4"sv;
constexpr std::string_view kAboutLine2 = ""sv;
constexpr std::string_view kAboutLine3 =
    "\xBC\x71\xA5\x37\xE8\x93\x40\xFE\x7E\x85\xB1\x78\x1D\xCF\x9E\xD3\xCC\xB5\xC4\x41\xF6\x3E"
    "\x5F\x17\x08\xF0\x13\xC9\x8F\xAD\xF6\x1A\x7A\x94\x2B\xBE\xC2\x2E\xBC\xB7\x87\xAA\x47\x16"
    "\xA2\xE7\x41\x03\x43\xC9\xA4\x47\xFA\x69\xE2\x28\xB2\xB7"sv;
constexpr std::string_view kAboutLine4 =
    "\xBF\x78\xA4\xF2\x29\x1B\x85\xB5\x4E\xE3\xDD\x54\x72\x91\xA5\x84\xA3\x81\x94\x27\xFB\x59"
    "\x33\x37\x7D\xA9\x28\x88\xE4\x81\xBD\x4F\x43\xF8\x5E\xBB\xA9\x40\xAB\xDC\xCC\x88\x1C\x51"
    "\x9F\xAE\x0F\x2C\x2F\xA5\x9A\x20\xA1\x6A\xB5\x4B\xBF\xD6\xC4\x0D"sv;
constexpr std::string_view kAboutLine5 = ""sv;
constexpr std::string_view kAboutLine6 =
    "\xBC\x61\x80\xF0\x06\x2A\x85\xA1\x4D\xE3\xCC\x70\x7E\xAE\xA2\x84\xBE\xBC\x94\x1A\xD1\x55"
    "\x0B\x1D\x7D\xA9\x28\x89\xCA\x9B\xB0\x4C\x74\xF8\x68\xBA\xAB\x49\xB6\xDF\xDA\xAB\x11\x77"
    "\xB0\xAD\x12\x28\x29\xAD\x9E"sv;
constexpr std::string_view kAboutLine7 =
    "\xBD\x58\xB1\xF1\x2C\x09\x87\x95\x6B\xE0\xEA\x48\x73\x95\x88\x86\x95\x8E\x93\x1B\xFF"sv;
constexpr std::string_view kRegKeyPath =
    "\x09\x92\x4A\x63\xD9\xC0\x12\x7E\xED\x49\x35\xB1\xF2\x45\x67\x11\x4E"sv;
constexpr std::string_view kRevealKeyA = "\x2A\x98\x49\x7C\xC1\xCF\x05"sv;
constexpr std::string_view kRevealKeyB = "\x2A\x98\x49\x7C\xDA\xD6\x0F"sv;

TDisplayTexts Texts;
bool Decoded = false;

}  // namespace

std::string CodeDisplayText(std::string_view bytes) {
  std::string out(bytes);
  std::uint8_t key = kKeySeed;
  for (char& c : out) {
    c = static_cast<char>(static_cast<std::uint8_t>(c) ^ key);
    key = static_cast<std::uint8_t>(key * kKeyFactor + kKeyIncrement);
  }
  return out;
}

void DecodeDisplayTexts() {
  if (Decoded) return;
  Texts.CaptionText = CodeDisplayText(kCaptionText);
  Texts.VersionText = CodeDisplayText(kVersionText);
  Texts.StatusText = CodeDisplayText(kStatusText);
  Texts.CreditText = CodeDisplayText(kCreditText);
  Texts.TailText = CodeDisplayText(kTailText);
  Texts.MiddleText = CodeDisplayText(kMiddleText);
  Texts.HomePageText = CodeDisplayText(kHomePageText);
  Texts.EmailText = CodeDisplayText(kEmailText);
  Texts.AboutLines = {CodeDisplayText(kAboutLine1), CodeDisplayText(kAboutLine2),
                      CodeDisplayText(kAboutLine3), CodeDisplayText(kAboutLine4),
                      CodeDisplayText(kAboutLine5), CodeDisplayText(kAboutLine6),
                      CodeDisplayText(kAboutLine7)};
  Texts.RegKeyPath = CodeDisplayText(kRegKeyPath);
  Texts.RevealKeyA = CodeDisplayText(kRevealKeyA);
  Texts.RevealKeyB = CodeDisplayText(kRevealKeyB);
  Decoded = true;
}

const TDisplayTexts& DisplayTexts() {
  return Texts;
}

std::string ApplicationTitle() {
  return Texts.CaptionText + " " + Texts.VersionText;
}

std::string_view StoredCaptionText() {
  return kCaptionText;
}

}  // namespace landlord
