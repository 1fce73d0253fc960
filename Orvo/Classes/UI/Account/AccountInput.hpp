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
// Empty once white space and line breaks are trimmed from both ends.
bool isEmptyTrimmed(std::string_view text);
// The older screens' international form: a leading "0" becomes "62", a leading "+62" loses its
// "+"; any other text (one that begins with "62" included) stays as it is.
std::string legacyInternationalForm(std::string_view text);
// The form the older code screens ask for a code with: legacyInternationalForm() for a text of
// more than 4 characters, the text itself otherwise.
std::string legacyCodeRequestForm(std::string_view text);
// The length the phone's text fields count: UTF-16 code units (a character beyond the basic plane,
// such as most emoji, counts 2).
std::size_t utf16Length(std::string_view text);

} // namespace AccountInput

} // namespace orvo
