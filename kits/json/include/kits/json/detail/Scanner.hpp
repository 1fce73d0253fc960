#pragma once

#include "kits/json/detail/Document.hpp"
#include "kits/json/detail/PendingTexts.hpp"

#include <boost/json/value.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kits::json::detail {

// Reads one JSON text token by token, for decoders that pull values out of it in the order they
// come. It accepts no more than the tree parser does with parseOptions(): standard JSON, valid
// UTF-8 in texts, escapes that name whole code points, at most kMaxDepth nested containers.
// Every reader answers false for anything else, and for the few things it leaves to the tree
// parser (numbers other than short integers are handed to that parser one by one).
class Scanner {
public:
    explicit Scanner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // The next byte past white space, without taking it; '\0' at the end of the text.
    char peek() {
        skipSpace();
        return at_ == end_ ? '\0' : *at_;
    }

    // Takes `c` if it comes next past white space.
    bool take(char c) {
        if (peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }

    // Past white space, nothing is left.
    bool atEnd() {
        skipSpace();
        return at_ == end_;
    }

    // A container's opening bracket, counted against the nesting limit; close() takes its end.
    bool open(char bracket) {
        if (depth_ == kMaxDepth || !take(bracket)) {
            return false;
        }
        ++depth_;
        return true;
    }
    bool close(char bracket) {
        if (!take(bracket)) {
            return false;
        }
        --depth_;
        return true;
    }

    // Where the scanner stands, and how many bytes of the text are left from there.
    const char* position() const { return at_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }

    // A text: read in place when it holds no escapes, otherwise unescaped into a buffer that the
    // next text reuses.
    bool text(std::string_view& out);
    // Whether `read`, the last text text() gave, lies in the buffer the next text reuses.
    bool unescaped(std::string_view read) const { return read.data() == unescaped_.data(); }
    // A key and the colon after it.
    bool key(std::string_view& out) { return text(out) && take(':'); }

    // Takes the key `name` and its colon if they come next, the key spelt as it is (no escapes)
    // and the colon straight after it; anything else is left for key(). `name` holds plain bytes
    // only (printable ASCII, no quote or backslash).
    bool takePlainKey(std::string_view name) {
        skipSpace();
        const std::size_t size = name.size();
        if (static_cast<std::size_t>(end_ - at_) < size + 3 || at_[0] != '"' || at_[size + 1] != '"' ||
            at_[size + 2] != ':' || !sameBytes(at_ + 1, name.data(), size)) {
            return false;
        }
        at_ += size + 3;
        return true;
    }

    // `true`, `false` or `null`, spelt out whole.
    bool literal(std::string_view word);

    // A short integer (up to 18 digits, which always fit in std::int64_t, as the tree parser
    // reads them), taken whole; false, and nothing taken, for anything else.
    bool integer(std::int64_t& out) {
        skipSpace();
        const char* at = at_;
        const bool negative = at != end_ && *at == '-';
        at += negative ? 1 : 0;
        if (at == end_ || !isDigit(*at) || (*at == '0' && negative)) {
            return false;
        }
        std::uint64_t magnitude = 0;
        if (*at == '0') {
            ++at;
        } else {
            for (const char* first = at; at != end_ && isDigit(*at) && at - first < 18; ++at) {
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*at - '0');
            }
        }
        if (at != end_ && (isDigit(*at) || *at == '.' || *at == 'e' || *at == 'E')) {
            return false;
        }
        out = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        at_ = at;
        return true;
    }

    // A number of any form: its extent by JSON's grammar, its value read by the tree parser from
    // its text, which gives the same value the parsed tree holds.
    bool number(boost::json::value& out);

    // The texts the records read from here keep, made an item at a time.
    PendingTexts& pending() { return pending_; }

    // Any value, checked and dropped.
    bool skip();
    // Any value, built as the tree parser builds it (in the default allocator).
    bool value(boost::json::value& out);

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    void skipSpace() {
        while (at_ != end_ && static_cast<unsigned char>(*at_) <= ' ' && isSpace(*at_)) {
            ++at_;
        }
    }

    template <class Word> static Word load(const char* at) {
        Word word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    // Keys are short: compared a word at a time, the last word overlapping the one before, rather
    // than through a call to memcmp.
    static bool sameBytes(const char* a, const char* b, std::size_t size) {
        if (size >= 8) {
            for (std::size_t at = 0; at + 8 < size; at += 8) {
                if (load<std::uint64_t>(a + at) != load<std::uint64_t>(b + at)) {
                    return false;
                }
            }
            return load<std::uint64_t>(a + size - 8) == load<std::uint64_t>(b + size - 8);
        }
        if (size >= 4) {
            return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
                   load<std::uint32_t>(a + size - 4) == load<std::uint32_t>(b + size - 4);
        }
        // One to three bytes: the first, the middle and the last cover them all.
        return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
    }

    bool escapedText(std::string_view& out);
    bool utf8(const char*& at) const;
    bool escape(const char*& at);
    bool skipContainer();

    const char* at_;
    const char* end_;
    std::size_t depth_ = 0;
    std::string unescaped_;
    PendingTexts pending_;
};

} // namespace kits::json::detail
