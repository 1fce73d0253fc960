/*
 * Rewrites UTF-8 text by an ICU transform identifier, converting to UTF-16 and back around the
 * call. The transliterator is built anew for each call, and an identifier ICU cannot build gives
 * nullopt instead of unchanged text.
 */
#include "platform/foundation/Transliteration.hpp"

#include "IcuSupport.hpp"

#include <unicode/translit.h>

#include <memory>

namespace platform {

std::optional<std::string> transliterated(std::string_view text, std::string_view transform) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(icu_support::unicode(transform), UTRANS_FORWARD, status));
    if (U_FAILURE(status) || !transliterator) {
        return std::nullopt;
    }
    icu::UnicodeString unicode = icu_support::unicode(text);
    transliterator->transliterate(unicode);
    return icu_support::utf8(unicode);
}

} // namespace platform
