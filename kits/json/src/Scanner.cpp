#include "kits/json/detail/Scanner.hpp"
#include "kits/json/Utf8.hpp"

#include <boost/json/parse.hpp>

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kits::json::detail {
namespace {

// A byte a text holds as it is: printable ASCII other than the quote and the backslash.
bool plain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// The first byte at or after `at` that is not plain, or `end`. Sixteen bytes at a time while the
// text has that many left (the run usually ends at the text's closing quote well inside them).
const char* plainRun(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // A signed comparison: control bytes and every byte from 0x80 up are less than a space.
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                         _mm_cmplt_epi8(bytes, space));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
        if (mask != 0) {
            return at + std::countr_zero(mask);
        }
        at += 16;
    }
#endif
    while (at != end && plain(*at)) {
        ++at;
    }
    return at;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Four hex digits at `at`, or -1.
long hexUnit(const char* at, const char* end) {
    if (end - at < 4) {
        return -1;
    }
    long unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(at[i]);
        if (digit < 0) {
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// One UTF-8 sequence at `at` (its first byte 0x80 or above), well formed: no overlong forms, no
// surrogates, nothing past U+10FFFF. `at` moves past it.
bool Scanner::utf8(const char*& at) const {
    const auto lead = static_cast<unsigned char>(*at);
    std::size_t length = 0;
    unsigned char low = 0x80; // the second byte's range
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return false;
    }
    if (static_cast<std::size_t>(end_ - at) < length) {
        return false;
    }
    const auto second = static_cast<unsigned char>(at[1]);
    if (second < low || second > high) {
        return false;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(at[i])) {
            return false;
        }
    }
    at += length;
    return true;
}

bool Scanner::text(std::string_view& out) {
    if (peek() != '"') {
        return false;
    }
    const char* start = ++at_;
    const char* at = start;
#if defined(__SSE2__)
    // Sixteen bytes at a time while the text has that many left: a text that holds nothing but
    // plain bytes up to its closing quote is told by the quote's own mask, without reading the
    // byte again.
    while (end_ - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto quotes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
        const auto others = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')), _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)))));
        const unsigned any = quotes | others;
        if (any == 0) {
            at += 16;
            continue;
        }
        const unsigned first = any & (0u - any);
        at += std::countr_zero(first);
        if ((first & quotes) != 0) {
            out = {start, static_cast<std::size_t>(at - start)};
            at_ = at + 1;
            return true;
        }
        break;
    }
#endif
    for (;;) {
        at = plainRun(at, end_);
        if (at == end_) {
            return false;
        }
        if (*at == '"') {
            out = {start, static_cast<std::size_t>(at - start)};
            at_ = at + 1;
            return true;
        }
        if (*at == '\\') {
            unescaped_.assign(start, at);
            at_ = at;
            return escapedText(out);
        }
        if (static_cast<unsigned char>(*at) < 0x20 || !utf8(at)) {
            return false;
        }
    }
}

// The rest of a text that holds escapes, from the first backslash on, into `unescaped_`.
bool Scanner::escapedText(std::string_view& out) {
    const char* at = at_;
    for (;;) {
        const char* run = plainRun(at, end_);
        unescaped_.append(at, run);
        at = run;
        if (at == end_) {
            return false;
        }
        if (*at == '"') {
            out = unescaped_;
            at_ = at + 1;
            return true;
        }
        if (*at == '\\') {
            if (!escape(at)) {
                return false;
            }
            continue;
        }
        const char* sequence = at;
        if (static_cast<unsigned char>(*at) < 0x20 || !utf8(at)) {
            return false;
        }
        unescaped_.append(sequence, at);
    }
}

// One escape at `at` (its backslash), appended unescaped; a \u escape of a UTF-16 surrogate must be
// the first of a pair, and the pair names one code point.
bool Scanner::escape(const char*& at) {
    if (end_ - at < 2) {
        return false;
    }
    const char kind = at[1];
    at += 2;
    switch (kind) {
    case '"':
    case '\\':
    case '/':
        unescaped_ += kind;
        return true;
    case 'b':
        unescaped_ += '\b';
        return true;
    case 'f':
        unescaped_ += '\f';
        return true;
    case 'n':
        unescaped_ += '\n';
        return true;
    case 'r':
        unescaped_ += '\r';
        return true;
    case 't':
        unescaped_ += '\t';
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    const long first = hexUnit(at, end_);
    if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) {
        return false;
    }
    at += 4;
    if (first < 0xD800 || first > 0xDFFF) {
        kits::json::appendUtf8(unescaped_, static_cast<std::uint32_t>(first));
        return true;
    }
    if (end_ - at < 2 || at[0] != '\\' || at[1] != 'u') {
        return false;
    }
    const long second = hexUnit(at + 2, end_);
    if (second < 0xDC00 || second > 0xDFFF) {
        return false;
    }
    at += 6;
    kits::json::appendUtf8(unescaped_, 0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) +
                                           (static_cast<unsigned long>(second) - 0xDC00));
    return true;
}

bool Scanner::literal(std::string_view word) {
    skipSpace();
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::memcmp(at_, word.data(), word.size()) != 0) {
        return false;
    }
    at_ += word.size();
    return true;
}

bool Scanner::number(boost::json::value& out) {
    skipSpace();
    const char* start = at_;
    const char* at = start;
    auto digitsFrom = [&] {
        const char* first = at;
        while (at != end_ && isDigit(*at)) {
            ++at;
        }
        return at != first;
    };
    at += at != end_ && *at == '-' ? 1 : 0;
    if (at != end_ && *at == '0') {
        ++at;
    } else if (!digitsFrom()) {
        return false;
    }
    if (at != end_ && *at == '.' && (++at, !digitsFrom())) {
        return false;
    }
    if (at != end_ && (*at == 'e' || *at == 'E')) {
        ++at;
        at += at != end_ && (*at == '+' || *at == '-') ? 1 : 0;
        if (!digitsFrom()) {
            return false;
        }
    }
    boost::json::error_code ec;
    out = boost::json::parse(std::string_view(start, static_cast<std::size_t>(at - start)), ec,
                             boost::json::storage_ptr(), parseOptions());
    if (ec) {
        return false;
    }
    at_ = at;
    return true;
}

bool Scanner::skip() {
    switch (peek()) {
    case '"': {
        std::string_view ignored;
        return text(ignored);
    }
    case '{':
    case '[':
        return skipContainer();
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default: {
        std::int64_t integer = 0;
        boost::json::value other;
        return this->integer(integer) || number(other);
    }
    }
}

bool Scanner::skipContainer() {
    const bool isObject = *at_ == '{';
    const char closing = isObject ? '}' : ']';
    if (!open(*at_)) {
        return false;
    }
    if (close(closing)) {
        return true;
    }
    do {
        std::string_view ignored;
        if ((isObject && !key(ignored)) || !skip()) {
            return false;
        }
    } while (take(','));
    return close(closing);
}

bool Scanner::value(boost::json::value& out) {
    switch (peek()) {
    case 'n':
        out = nullptr;
        return literal("null");
    case 't':
        out = true;
        return literal("true");
    case 'f':
        out = false;
        return literal("false");
    case '"': {
        std::string_view read;
        if (!text(read)) {
            return false;
        }
        out = boost::json::string(read);
        return true;
    }
    case '{':
    case '[': {
        const char* start = at_;
        if (!skipContainer()) {
            return false;
        }
        boost::json::error_code ec;
        out = boost::json::parse(std::string_view(start, static_cast<std::size_t>(at_ - start)), ec,
                                 boost::json::storage_ptr(), parseOptions());
        return !ec;
    }
    default: {
        std::int64_t integer = 0;
        if (this->integer(integer)) {
            out = integer;
            return true;
        }
        return number(out);
    }
    }
}

} // namespace kits::json::detail
