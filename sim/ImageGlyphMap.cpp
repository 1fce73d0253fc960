/*
 * Reads a JSON file that maps image names to font characters and registers each one with the
 * platform. loadImageGlyphs checks the outer shape, then passes each entry to readGlyph, which
 * turns its hex strings into a character and colours. The small parsers return an empty optional
 * for bad input, and the loader turns that into a message naming the file and the entry.
 */
#include "ImageGlyphMap.hpp"

#include "kits/json/Utf8.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

#include <boost/json/parse.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

namespace orvo::sim {
namespace {

namespace json = boost::json;

// The map's keys.
struct GlyphKeys {
    // The family and images keys sit at the top level and the others inside each entry, where
    // codepoint and color are required and the rest optional.
    static constexpr const char* family = "family";
    static constexpr const char* images = "images";
    static constexpr const char* codepoint = "codepoint";
    static constexpr const char* color = "color";
    static constexpr const char* background = "background";
    static constexpr const char* maxSide = "maxSide";
    static constexpr const char* size = "size";
};

// "size": [width, height] in points, both above 0.
std::optional<platform::CGSize> catalogueSize(const json::value& value) {
    const json::array* pair = value.if_array();
    // The kinds are checked first because to_number throws on a value that is not a number.
    if (!pair || pair->size() != 2 || !(*pair)[0].is_number() || !(*pair)[1].is_number())
        return std::nullopt;
    platform::CGSize size{(*pair)[0].to_number<double>(), (*pair)[1].to_number<double>()};
    if (!(size.width > 0) || !(size.height > 0))
        return std::nullopt;
    return size;
}

// The whole text must be hex digits: "e001" gives 0xE001, while an empty string, a "0x" prefix,
// trailing characters or a value over 32 bits gives none.
std::optional<std::uint32_t> hexNumber(std::string_view text) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "#rrggbb"
std::optional<platform::UIColor> colour(const json::value* value) {
    // Seven characters leave exactly six digits after the '#', so each channel fits 0 to 255:
    // "#ff8000" becomes 0xFF8000, then 255, 128 and 0.
    if (!value || !value->is_string() || value->as_string().size() != 7 || value->as_string()[0] != '#')
        return std::nullopt;
    auto rgb = hexNumber(std::string_view(value->as_string()).substr(1));
    if (!rgb)
        return std::nullopt;
    return platform::UIColor::rgb255(static_cast<int>(*rgb >> 16), static_cast<int>((*rgb >> 8) & 0xFF),
                                     static_cast<int>(*rgb & 0xFF));
}

std::optional<platform::ImageGlyph> readGlyph(const json::object& entry, const std::string& family) {
    const json::value* codepoint = entry.if_contains(GlyphKeys::codepoint);
    if (!codepoint || !codepoint->is_string())
        return std::nullopt;
    auto number = hexNumber(std::string_view(codepoint->as_string()));
    auto color = colour(entry.if_contains(GlyphKeys::color));
    // Zero, values above 0x10FFFF and the surrogates 0xD800 to 0xDFFF are refused, as the last two
    // groups have no valid UTF-8 form. 0xE001 passes and is appended as the three bytes EE 80 81.
    if (!number || *number == 0 || *number > 0x10FFFF || (*number >= 0xD800 && *number <= 0xDFFF) || !color)
        return std::nullopt;
    platform::ImageGlyph glyph;
    glyph.family = family;
    kits::json::appendUtf8(glyph.text, *number);
    glyph.color = *color;
    // A missing background leaves the field as it was, but one that is present and malformed
    // rejects the whole entry.
    if (entry.contains(GlyphKeys::background)) {
        glyph.background = colour(entry.if_contains(GlyphKeys::background));
        if (!glyph.background)
            return std::nullopt;
    }
    if (const json::value* side = entry.if_contains(GlyphKeys::maxSide)) {
        if (!side->is_number())
            return std::nullopt;
        glyph.maxSide = side->to_number<double>();
    }
    return glyph;
}

} // namespace

// Returns nothing on success, or a message at the first problem. Entries handled before a bad one
// stay registered, so a failed load can leave part of the map in effect.
std::optional<std::string> loadImageGlyphs(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return "cannot read the image glyph map " + file.string();
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    json::value document = json::parse(text.str(), error);
    // A parse error, a root that is not an object and a missing key all become null pointers here,
    // so the single check below covers them.
    const json::object* root = error ? nullptr : document.if_object();
    const json::value* family = root ? root->if_contains(GlyphKeys::family) : nullptr;
    const json::value* images = root ? root->if_contains(GlyphKeys::images) : nullptr;
    if (!family || !family->is_string() || !images || !images->is_object())
        return file.string() + ": not an image glyph map (family and images)";
    for (const auto& [name, entry] : images->as_object()) {
        // An entry that is not an object counts as unreadable and returns below, which is why
        // as_object can be called on it afterwards.
        auto glyph =
            entry.is_object() ? readGlyph(entry.as_object(), std::string(family->as_string())) : std::nullopt;
        if (!glyph)
            return file.string() + ": the entry \"" + std::string(name) +
                   "\" needs a codepoint and a #rrggbb color";
        // An entry with a size is also the catalogue's image of that name (artwork no screen
        // registers itself); a screen that registers the name later sets its own size.
        if (const json::value* size = entry.as_object().if_contains(GlyphKeys::size)) {
            // The size is checked before either registration, so an entry with a bad size
            // registers neither an image nor a glyph.
            auto points = catalogueSize(*size);
            if (!points)
                return file.string() + ": the entry \"" + std::string(name) +
                       "\" needs a size of two numbers above 0";
            platform::UIImage::registerNamed(std::string(name), *points);
        }
        platform::registerImageGlyph(std::string(name), *glyph);
    }
    return std::nullopt;
}

} // namespace orvo::sim
