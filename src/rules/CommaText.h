// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting of comma text: items separated by commas and blanks, a double-quoted item kept whole
// with its quotation marks removed (a doubled quotation mark inside stands for one).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landlord {

std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace landlord
