/*
 * Edits UTF-8 text by byte range and measures its last user-perceived character with ICU.
 */
#include "platform/uikit/TextRange.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace platform {

std::string TextRange::applied(const std::string& text, const std::string& replacement) const {
    // Out-of-range values are clamped: location 2 and length 10 on "hello" replace the last 3
    // bytes.
    std::size_t start = std::min(location, text.size());
    std::size_t count = std::min(length, text.size() - start);
    std::string result = text;
    result.replace(start, count, replacement);
    return result;
}

std::size_t lastCharacterLength(const std::string& text) {
    if (text.empty())
        return 0;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks)
        return 1;
    breaks->setText(unicode);
    int32_t end = breaks->last();
    int32_t start = breaks->previous();
    if (start == icu::BreakIterator::DONE)
        start = 0;
    std::string last;
    unicode.tempSubStringBetween(start, end).toUTF8String(last);
    // ICU replaces malformed bytes with U+FFFD, which takes 3 bytes in UTF-8; the limit keeps a
    // lone bad byte at length 1.
    return std::min(last.size(), text.size());
}

} // namespace platform
