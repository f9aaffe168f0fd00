// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/CommaText.h"

namespace landlord {
namespace {

// Space and the control characters below it count as blank. The cast keeps bytes from 128 up,
// negative where char is signed, from passing as blanks.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
bool IsSeparator(char c) {
  return c == ',' || IsBlank(c);
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlank(text[i]))
      ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string item;
    if (text[i] == '"') {
      for (++i; i < n; ++i) {
        if (text[i] != '"') {
          item += text[i];
        } else if (i + 1 < n && text[i + 1] == '"') {
          item += '"';  // a doubled quotation mark stands for one
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    // Text directly after a closing quotation mark joins the same item: "a b"c gives the one item
    // a bc.
    while (i < n && !IsSeparator(text[i]))
      item += text[i++];
    // An empty item is kept too, so a,,b gives three items, the middle one empty.
    items.push_back(std::move(item));
    skipBlanks();
    if (i < n && text[i] == ',') {
      ++i;
      skipBlanks();
      if (i >= n) items.emplace_back();  // a trailing comma ends with an empty item
    }
  }
  return items;
}

}  // namespace landlord
