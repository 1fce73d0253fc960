#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIColor.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A catalogue image drawn as a plain shape of `fillColor` instead of the placeholder box with its
// name (small artwork where a name would not fit, like a badge dot). UIImage::named gives it.
void registerFilledNamedImage(const std::string& name, CGSize size, UIColor fillColor);

// The picture of a catalogue name: one glyph of an icon font, in a colour, drawn centred in the
// image's rectangle as large as it fits (a template image takes its view's tint instead).
struct ImageGlyph {
    std::string family;
    // The glyph's characters (UTF-8).
    std::string text;
    UIColor color = UIColor::black();
    // Painted over the whole rectangle first (a picture's placeholder), when set.
    std::optional<UIColor> background;
    // The glyph's largest side in points (0: as large as the rectangle allows).
    CGFloat maxSide = 0;
};
void registerImageGlyph(const std::string& name, ImageGlyph glyph);
// The glyph for a catalogue name, or nullptr when none is registered.
const ImageGlyph* imageGlyph(const std::string& name);
void removeAllImageGlyphs();

// Names UIImage::named was asked for that the catalogue still does not hold, in the order first
// asked (a name registered after a first look is not among them).
std::vector<std::string> missingNamedImages();

} // namespace platform
