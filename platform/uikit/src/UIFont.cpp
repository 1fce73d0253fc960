/*
 * Builds font values and decides which names give a font. A lookup by name succeeds only for
 * system families, recognised by prefix, or for names held in one process-wide set that
 * registerFontName() fills. The weight is then read from the name's ending. Line height is left to
 * the shared text engine.
 */
#include "platform/uikit/UIFont.hpp"

#include "TextEngine.hpp"

#include <set>

namespace platform {
namespace {

std::set<std::string>& registeredNames() {
    static std::set<std::string> names;
    return names;
}

bool isSystemFamily(const std::string& name) {
    return name.rfind("HelveticaNeue", 0) == 0 || name.rfind("Helvetica", 0) == 0 ||
           name.rfind("DejaVu", 0) == 0 || name.rfind(".SFUI", 0) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The weight a face name stands for ("OpenSans-SemiBold", "HelveticaNeue-Light").
UIFont::Weight weightOfName(const std::string& name) {
    using W = UIFont::Weight;
    // Order matters because the first match wins: "OpenSans-SemiBold" also ends in "Bold", so the
    // longer endings must stand before "Bold" and "Light". An entry also matches anywhere in the
    // name when "Italic" follows it, as in "OpenSans-BoldItalic".
    static const std::pair<const char*, W> suffixes[] = {
        {"UltraLight", W::ultraLight}, {"ExtraLight", W::ultraLight}, {"Thin", W::thin},
        {"Light", W::light},           {"Medium", W::medium},         {"SemiBold", W::semibold},
        {"Semibold", W::semibold},     {"ExtraBold", W::heavy},       {"Bold", W::bold},
        {"Heavy", W::heavy},           {"Black", W::black},
    };
    for (const auto& [suffix, weight] : suffixes)
        if (endsWith(name, suffix) || name.find(std::string(suffix) + "Italic") != std::string::npos)
            return weight;
    return W::regular;
}

} // namespace

UIFont UIFont::systemFont(double size, Weight weight) {
    // Weights below semibold, medium included, share the regular face name; the requested weight
    // is still stored in the font.
    return UIFont(weight >= Weight::semibold ? ".SFUI-Bold" : ".SFUI-Regular", size, weight);
}

std::optional<UIFont> UIFont::named(const std::string& name, double size) {
    if (!isSystemFamily(name) && !registeredNames().count(name))
        return std::nullopt;
    return UIFont(name, size, weightOfName(name));
}

void UIFont::registerFontName(const std::string& name) {
    registeredNames().insert(name);
}

void UIFont::unregisterFontName(const std::string& name) {
    registeredNames().erase(name);
}

UIFont UIFont::withSize(double size) const {
    return UIFont(name_, size, weight_);
}

double UIFont::lineHeight() const {
    return detail::TextEngine::shared().lineHeight(*this);
}

} // namespace platform
