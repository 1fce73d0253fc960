#include "Analytics/UserIdentifierKind.hpp"

#include <algorithm>
#include <string>

namespace orvo {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allOf(std::string_view text, bool (*accepts)(char)) {
    return std::all_of(text.begin(), text.end(), accepts);
}

// The whole-text match of "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64}", decided in one pass
// (a backtracking matcher can exhaust the stack on a long typed text). Neither part admits "@", so
// the text splits at its only "@"; the last label cannot hold ".", so it starts after the last ".".
bool isEmailAddress(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const auto dot = domain.rfind('.');
    if (local.empty() || dot == std::string_view::npos || dot == 0) {
        return false;
    }
    const std::string_view host = domain.substr(0, dot);
    const std::string_view topLevel = domain.substr(dot + 1);
    return allOf(local,
                 [](char c) {
                     return isAsciiLetter(c) || isAsciiDigit(c) ||
                            std::string_view("._%+-").find(c) != std::string_view::npos;
                 }) &&
           allOf(host, [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '-'; }) &&
           topLevel.size() >= 2 && topLevel.size() <= 64 && allOf(topLevel, isAsciiLetter);
}

} // namespace

UserIdentifierKind userIdentifierKind(std::string_view identifier) {
    if (isEmailAddress(identifier)) {
        return UserIdentifierKind::email;
    }
    if (!identifier.empty() && allOf(identifier, isAsciiDigit)) {
        return UserIdentifierKind::phone;
    }
    return UserIdentifierKind::other;
}

} // namespace orvo
