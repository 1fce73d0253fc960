/*
 * Turns one HTML character reference into UTF-8. The entry point at the end checks for the leading
 * "&" and sends "&#" forms to the numeric decoder, while other names are looked up in a sorted
 * table. Both ways append through the same UTF-8 writer and return the length read. A return of 0
 * leaves the output untouched.
 */
#include "HTMLEntities.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace platform::html {

namespace {

// The named references service texts use: markup characters, spaces, punctuation, symbols and
// the accented Latin letters.
constexpr std::array<std::pair<std::string_view, char32_t>, 78> namedReferences{{
    {"AElig", 0xC6},    {"Aacute", 0xC1},   {"Agrave", 0xC0},  {"Auml", 0xC4},     {"Ccedil", 0xC7},
    {"Eacute", 0xC9},   {"Egrave", 0xC8},   {"Iacute", 0xCD},  {"Ntilde", 0xD1},   {"Oacute", 0xD3},
    {"Ouml", 0xD6},     {"Uacute", 0xDA},   {"Uuml", 0xDC},    {"aacute", 0xE1},   {"acirc", 0xE2},
    {"aelig", 0xE6},    {"agrave", 0xE0},   {"amp", 0x26},     {"apos", 0x27},     {"aring", 0xE5},
    {"atilde", 0xE3},   {"auml", 0xE4},     {"bdquo", 0x201E}, {"bull", 0x2022},   {"ccedil", 0xE7},
    {"cent", 0xA2},     {"copy", 0xA9},     {"deg", 0xB0},     {"divide", 0xF7},   {"eacute", 0xE9},
    {"ecirc", 0xEA},    {"egrave", 0xE8},   {"emsp", 0x2003},  {"ensp", 0x2002},   {"euml", 0xEB},
    {"euro", 0x20AC},   {"frac12", 0xBD},   {"gt", 0x3E},      {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE},    {"iexcl", 0xA1},    {"iquest", 0xBF},  {"iuml", 0xEF},     {"laquo", 0xAB},
    {"ldquo", 0x201C},  {"lsaquo", 0x2039}, {"lsquo", 0x2018}, {"lt", 0x3C},       {"mdash", 0x2014},
    {"middot", 0xB7},   {"nbsp", 0xA0},     {"ndash", 0x2013}, {"ntilde", 0xF1},   {"oacute", 0xF3},
    {"ocirc", 0xF4},    {"ograve", 0xF2},   {"ouml", 0xF6},    {"para", 0xB6},     {"plusmn", 0xB1},
    {"pound", 0xA3},    {"quot", 0x22},     {"raquo", 0xBB},   {"rdquo", 0x201D},  {"reg", 0xAE},
    {"rsaquo", 0x203A}, {"rsquo", 0x2019},  {"sbquo", 0x201A}, {"sect", 0xA7},     {"shy", 0xAD},
    {"szlig", 0xDF},    {"thinsp", 0x2009}, {"times", 0xD7},   {"trade", 0x2122},  {"uacute", 0xFA},
    {"ucirc", 0xFB},    {"uuml", 0xFC},     {"yen", 0xA5},
}};

// The name lookup is a binary search, so the build stops if an entry is out of order. Order is by
// byte, capitals first: "AElig" comes before "Aacute" because 'E' sorts before 'a'.
static_assert(std::is_sorted(namedReferences.begin(), namedReferences.end()));

void appendUTF8(char32_t codePoint, std::string& out) {
    // NUL, surrogates and values past Unicode read as the replacement character, as browsers do.
    if (codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = 0xFFFD;
    }
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool failed = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), failed);
    if (!failed) {
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
}

std::size_t decodeNumeric(std::string_view text, std::string& out) {
    // text starts with "&#".
    std::size_t start = 2;
    int base = 10;
    if (text.size() > start && (text[start] == 'x' || text[start] == 'X')) {
        base = 16;
        ++start;
    }
    std::uint64_t value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value, base);
    // Parsing stops at the first character that is no digit of the base. No digits ("&#;"), text
    // that ends after the digits ("&#12") or another character than ";" make it plain text.
    if (end == first || end == last || *end != ';') {
        return 0;
    }
    // Too many digits for 64 bits still move `end` past them, so the whole reference is consumed.
    // The bound is checked before the narrowing cast, which would otherwise turn 0x100000041 into
    // "A".
    if (error == std::errc::result_out_of_range || value > 0x10FFFF) {
        value = 0xFFFD;
    }
    appendUTF8(static_cast<char32_t>(value), out);
    // Counts the semicolon too: for "&#233;" `end` is at offset 5 and the result is 6.
    return static_cast<std::size_t>(end - text.data()) + 1;
}

} // namespace

std::size_t decodeCharacterReference(std::string_view text, std::string& out) {
    if (text.size() < 3 || text[0] != '&') {
        return 0;
    }
    if (text[1] == '#') {
        return decodeNumeric(text, out);
    }
    const std::size_t semicolon = text.find(';');
    // Leaves room for a name of nine characters; the longest in the table have six. A semicolon
    // further on belongs to later text.
    if (semicolon == std::string_view::npos || semicolon > 10) {
        return 0;
    }
    const std::string_view name = text.substr(1, semicolon - 1);
    const auto found =
        std::lower_bound(namedReferences.begin(), namedReferences.end(), name,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    // The search gives the first name not less than the key, so an unknown or empty name still
    // lands on an entry and has to be compared. Case counts.
    if (found == namedReferences.end() || found->first != name) {
        return 0;
    }
    appendUTF8(found->second, out);
    return semicolon + 1;
}

} // namespace platform::html
