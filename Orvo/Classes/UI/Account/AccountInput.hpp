#pragma once

#include <string>
#include <string_view>

namespace orvo {

// The input rules the sign-in, sign-up and code screens share.
namespace AccountInput {

// The whole text matches "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64}".
bool isEmail(std::string_view text);

// The whole text matches "^[0-9+]{0,1}+[0-9]{5,16}$", whose leading part is possessive: 6 to 17
// digits, or "+" followed by 5 to 16 digits.
bool isPhoneNumber(std::string_view text);

// The sign-in field holds a phone number: at least 3 characters, none of them a letter of any
// script.
bool looksLikePhoneNumber(std::string_view text);

// The text without one leading "0" ("0812" -> "812", "00812" -> "0812").
std::string droppingLeadingZero(std::string_view text);

// The text with every "+" removed.
std::string withoutPlus(std::string_view text);
// The length the phone's text fields count: UTF-16 code units (a character beyond the basic plane,
// such as most emoji, counts 2).
std::size_t utf16Length(std::string_view text);

} // namespace AccountInput

} // namespace orvo
