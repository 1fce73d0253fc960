/*
 * Checks and rewrites for the text typed into account screens, each working on a view of UTF-8
 * bytes and sharing no state. Digits, "+" and "0" are compared as bytes, while length rules in
 * characters go through platform::characterCount.
 */
#include "Classes/UI/Account/AccountInput.hpp"

#include "Analytics/UserIdentifierKind.hpp"
#include "platform/foundation/Characters.hpp"

#include <algorithm>

namespace orvo::AccountInput {

namespace {

// True for an empty text as well, so isPhoneNumber checks the size first.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool isEmail(std::string_view text) {
    return userIdentifierKind(text) == UserIdentifierKind::email;
}

bool isPhoneNumber(std::string_view text) {
    // The possessive optional part always takes a leading digit or "+", so the rest must be 5 to
    // 16 digits after it.
    if (text.empty() || !(text.front() == '+' || (text.front() >= '0' && text.front() <= '9'))) {
        return false;
    }
    // The first character is taken off whatever it is: "+62812" leaves five digits and passes,
    // "62812" leaves four and fails.
    const std::string_view rest = text.substr(1);
    return rest.size() >= 5 && rest.size() <= 16 && allDigits(rest);
}

bool looksLikePhoneNumber(std::string_view text) {
    return platform::characterCount(text) >= 3 && !platform::containsLetter(text);
}

std::string droppingLeadingZero(std::string_view text) {
    if (!text.empty() && text.front() == '0') {
        text.remove_prefix(1);
    }
    return std::string(text);
}

std::string withoutPlus(std::string_view text) {
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != '+'; });
    return result;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) {
            continue; // a continuation byte
        }
        // Only lead bytes get here, so each character counts once; a lead byte from 0xF0 starts a
        // four-byte character, which UTF-16 stores as two units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool isEmptyTrimmed(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// "0812" gives "62812" and "+62812" gives "62812", while "812" is returned unchanged.
std::string legacyInternationalForm(std::string_view text) {
    if (text.starts_with("0")) {
        return "62" + std::string(text.substr(1));
    }
    if (text.starts_with("+62")) {
        return std::string(text.substr(1));
    }
    return std::string(text);
}

// "0812" has 4 characters and stays; "08123" becomes "628123".
std::string legacyCodeRequestForm(std::string_view text) {
    return platform::characterCount(text) > 4 ? legacyInternationalForm(text) : std::string(text);
}

} // namespace orvo::AccountInput
