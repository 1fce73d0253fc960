#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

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

} // namespace

UIImagePtr UIImage::named(const std::string& name) {
    auto it = catalogue().find(name);
    if (it == catalogue().end())
        return nullptr;
    return std::make_shared<UIImage>(name, it->second.size, 1, RenderingMode::automatic,
                                     it->second.fillColor);
}

void UIImage::registerNamed(const std::string& name, CGSize size) {
    catalogue()[name] = CatalogueEntry{size, std::nullopt};
}

void registerFilledNamedImage(const std::string& name, CGSize size, UIColor fillColor) {
    catalogue()[name] = CatalogueEntry{size, fillColor};
}

void UIImage::removeAllNamed() {
    catalogue().clear();
}

UIImagePtr UIImage::make(CGSize size, std::string name, std::optional<UIColor> fillColor) {
    return std::make_shared<UIImage>(std::move(name), size, 1, RenderingMode::automatic, fillColor);
}

UIImagePtr UIImage::withRenderingMode(RenderingMode mode) const {
    return std::make_shared<UIImage>(name_, size_, scale_, mode, fill_, bitmap_);
}

} // namespace platform
