/*
 * Keeps process-wide tables of named images and glyphs and builds image objects from them.
 * Registration stores only a size and an optional fill colour; UIImage::named() turns such an
 * entry into a new image on each call. Names that were looked up in vain are remembered, so that
 * missingNamedImages() can report them.
 */
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

#include <algorithm>
#include <map>

namespace platform {
namespace {

struct CatalogueEntry {
    CGSize size;
    std::optional<UIColor> fillColor;
};

std::map<std::string, CatalogueEntry>& catalogue() {
    static std::map<std::string, CatalogueEntry> images;
    return images;
}

std::map<std::string, ImageGlyph>& glyphs() {
    static std::map<std::string, ImageGlyph> map;
    return map;
}

std::vector<std::string>& missing() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

UIImagePtr UIImage::named(const std::string& name) {
    auto it = catalogue().find(name);
    if (it == catalogue().end()) {
        // Each missing name is recorded once, in the order of first lookup, and an empty name is
        // not recorded.
        if (!name.empty() && std::find(missing().begin(), missing().end(), name) == missing().end())
            missing().push_back(name);
        return nullptr;
    }
    return std::make_shared<UIImage>(name, it->second.size, 1, RenderingMode::automatic,
                                     it->second.fillColor);
}

void UIImage::registerNamed(const std::string& name, CGSize size) {
    // Registering a name again replaces its entry, including a fill colour set earlier.
    catalogue()[name] = CatalogueEntry{size, std::nullopt};
}

void registerFilledNamedImage(const std::string& name, CGSize size, UIColor fillColor) {
    catalogue()[name] = CatalogueEntry{size, fillColor};
}

void UIImage::removeAllNamed() {
    // Glyphs live in their own table and stay until removeAllImageGlyphs().
    catalogue().clear();
    missing().clear();
}

void registerImageGlyph(const std::string& name, ImageGlyph glyph) {
    glyphs()[name] = std::move(glyph);
}

const ImageGlyph* imageGlyph(const std::string& name) {
    auto it = glyphs().find(name);
    // The pointer leads into the map: adding other names leaves it valid, registering the same
    // name changes what it points to, and clearing the table leaves it dangling.
    return it == glyphs().end() ? nullptr : &it->second;
}

void removeAllImageGlyphs() {
    glyphs().clear();
}

std::vector<std::string> missingNamedImages() {
    std::vector<std::string> names;
    // A name may have been registered after its failed lookup, so the list is checked against the
    // catalogue again here.
    for (const std::string& name : missing())
        if (!catalogue().count(name))
            names.push_back(name);
    return names;
}

UIImagePtr UIImage::make(CGSize size, std::string name, std::optional<UIColor> fillColor) {
    return std::make_shared<UIImage>(std::move(name), size, 1, RenderingMode::automatic, fillColor);
}

UIImagePtr UIImage::withRenderingMode(RenderingMode mode) const {
    return std::make_shared<UIImage>(name_, size_, scale_, mode, fill_, bitmap_);
}

} // namespace platform
