// SPDX-License-Identifier: GPL-3.0-or-later
// The display texts: the readable ones from the table of texts, the reveal keys stored scrambled.
#include <gtest/gtest.h>

#include "window/DisplayTexts.h"

namespace landlord {
namespace {

// Checks the coding of display texts and the decoded texts themselves. CodeDisplayText is its own
// inverse and keeps the length; the other tests call DecodeDisplayTexts before reading
// DisplayTexts(), so each can run alone.
TEST(DisplayTexts, CodingTwiceGivesTheBytesBack) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after the embedded NUL: that text has 8 bytes, where a plain C
  // string would end after 4.
  for (const std::string& plain : {""s, "a"s, "桌上地主"s, "with\0nul"s, std::string(300, '\xFF')}) {
    const std::string coded = CodeDisplayText(plain);
    EXPECT_EQ(coded.size(), plain.size());
    EXPECT_EQ(CodeDisplayText(coded), plain);
    // The empty text can only code to itself, since the length is kept, so a difference is asked
    // for from two bytes up.
    if (plain.size() > 1) {
      EXPECT_NE(coded, plain);
    }
  }
}

TEST(DisplayTexts, TheRevealKeysAreNotStoredPlain) {
  DecodeDisplayTexts();
  const std::string& key = DisplayTexts().RevealKeyA;
  EXPECT_EQ(DisplayTexts().CaptionText, "桌上地主");
  EXPECT_EQ(StoredRevealKey().size(), key.size());
  EXPECT_EQ(StoredRevealKey().find(key.substr(0, 3)), std::string_view::npos);
}

TEST(DisplayTexts, DecodedTextsHaveTheShapesTheWindowsUse) {
  DecodeDisplayTexts();
  const ProgramTexts& texts = DisplayTexts();
  EXPECT_EQ(texts.VersionText, "1.0");
  for (const std::string* text :
       {&texts.StatusText, &texts.CreditText, &texts.RegKeyPath})
    EXPECT_FALSE(text->empty());
  for (int line = 1; line <= kAboutLineCount; ++line)
    EXPECT_EQ(texts.AboutLines[line - 1].empty(), line == 2 || line == 5) << "line " << line;
  EXPECT_EQ(texts.HomePageText.rfind("https://", 0), 0U);
  EXPECT_NE(texts.HomePageText.find("example.org"), std::string::npos);
  EXPECT_TRUE(texts.EmailText.ends_with("@example.org"));
}

TEST(DisplayTexts, RevealKeysAreSevenTypableCharactersAndTellApart) {
  DecodeDisplayTexts();
  const ProgramTexts& texts = DisplayTexts();
  for (const std::string* key : {&texts.RevealKeyA, &texts.RevealKeyB}) {
    ASSERT_EQ(key->size(), 7U);
    // A byte of 0x80 or more fails either way: signed it is negative and below the space, unsigned
    // it is above 0x7F.
    for (char c : *key)
      EXPECT_TRUE(c > ' ' && c < 0x7F) << *key;
  }
  EXPECT_NE(texts.RevealKeyA, texts.RevealKeyB);
}

}  // namespace
}  // namespace landlord
