/*
 * Tries the named font and otherwise returns the system font, so callers need no fallback.
 */
#include "Classes/CustomView/KitFonts.hpp"

namespace orvo {

platform::UIFont fontNamed(const std::string& name, double size) {
    if (auto font = platform::UIFont::named(name, size))
        return *font;
    return platform::UIFont::systemFont(size);
}

} // namespace orvo
