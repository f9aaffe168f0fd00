// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the program's pictures. Card faces are named by their identity ("C1" .. "O4", "P1",
// "Q1"); the other pictures of the table carry these names.
#pragma once

namespace landlord {

inline constexpr const char* kBackPicture = "BACK";
inline constexpr const char* kTablePicture = "TABLE";
inline constexpr const char* kTitlePicture = "TITLE";
inline constexpr const char* kLandlordBadgePicture = "LANDLORD";
inline constexpr const char* kPassBadgePicture = "PASS";
inline constexpr const char* kButtonUpPicture = "BUTTONUP";
inline constexpr const char* kButtonDownPicture = "BUTTONDOWN";
inline constexpr const char* kAboutLogoPicture = "LOGO";

}  // namespace landlord
