/*
 * Counts, cuts and searches UTF-8 text by what a reader sees as characters or letters, while
 * offsets stay in bytes. The count, prefix and suffix functions share one list of character
 * boundaries found by ICU. The search ignoring case works on single code points instead, keeping
 * each one's byte offset so that a match maps back to the original text.
 */
#include "platform/foundation/Characters.hpp"

#include "IcuSupport.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

// The UTF-8 byte offsets where characters start, plus the end of the text.
std::vector<std::size_t> characterBoundaries(std::string_view text) {
    // The leading 0 is present even for empty text, so the list has one entry more than there are
    // characters.
    std::vector<std::size_t> bytes{0};
    if (text.empty()) {
        return bytes;
    }
    const icu::UnicodeString unicode = icu_support::unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks) {
        // Without a break iterator, the whole text counts as one character.
        bytes.push_back(text.size());
        return bytes;
    }
    // The iterator refers to the string rather than copying it, so unicode must outlive the loop.
    breaks->setText(unicode);
    // Each boundary is found in UTF-16; the UTF-8 length of what lies before it gives the offset.
    std::size_t byteOffset = 0;
    int32_t previous = breaks->first();
    for (int32_t next = breaks->next(); next != icu::BreakIterator::DONE; next = breaks->next()) {
        // For "e", a combining acute accent and "a", the UTF-16 boundaries are 0, 2 and 3. The
        // pieces take 3 bytes and 1 byte, so the offsets are 0, 3 and 4.
        byteOffset += icu_support::utf8(unicode.tempSubStringBetween(previous, next)).size();
        bytes.push_back(byteOffset);
        previous = next;
    }
    return bytes;
}

// The UTF-8 text re-encoded (ill-formed bytes become U+FFFD) and its bytes' offsets in `text`.
struct CodePoints {
    std::vector<UChar32> folded;
    std::vector<std::size_t> offsets; // one more than folded: the end of the text
};

CodePoints foldedCodePoints(std::string_view text) {
    CodePoints result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t index = 0;
    while (index < length) {
        result.offsets.push_back(static_cast<std::size_t>(index));
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, c);
        // Simple folding maps one code point to one, which keeps folded and offsets in step; a
        // sharp s therefore does not match "ss".
        result.folded.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    result.offsets.push_back(text.size());
    return result;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    return characterBoundaries(text).size() - 1;
}

std::string characterPrefix(std::string_view text, std::size_t count) {
    const auto bytes = characterBoundaries(text);
    // A count that reaches the number of characters returns the text whole.
    if (count + 1 >= bytes.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, bytes[count]));
}

// Here start is the number of characters to skip; skipping all of them, or more, gives an empty
// string.
std::string characterSuffix(std::string_view text, std::size_t start) {
    const auto bytes = characterBoundaries(text);
    if (start + 1 >= bytes.size()) {
        return {};
    }
    return std::string(text.substr(bytes[start]));
}

std::optional<ByteRange> rangeIgnoringCase(std::string_view text, std::string_view piece) {
    if (piece.empty()) {
        return std::nullopt;
    }
    const CodePoints haystack = foldedCodePoints(text);
    const CodePoints needle = foldedCodePoints(piece);
    const std::size_t count = needle.folded.size();
    // Adding count to start, rather than subtracting it from the size, avoids unsigned wraparound
    // when the piece is longer than the text.
    for (std::size_t start = 0; start + count <= haystack.folded.size(); ++start) {
        if (std::equal(needle.folded.begin(), needle.folded.end(), haystack.folded.begin() + start)) {
            // Searching "xÄb" for "ä" matches at code point 1. The offsets are 0, 1, 3 and 4, so
            // the range is location 1, length 2.
            const std::size_t location = haystack.offsets[start];
            return ByteRange{location, haystack.offsets[start + count] - location};
        }
    }
    return std::nullopt;
}

bool containsLetter(std::string_view text) {
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 codePoint = 0;
        U8_NEXT(text.data(), offset, length, codePoint);
        // U8_NEXT gives a negative value for ill-formed bytes; they are passed over and the scan
        // goes on.
        if (codePoint >= 0 && u_isalpha(codePoint)) {
            return true;
        }
    }
    return false;
}

} // namespace platform
