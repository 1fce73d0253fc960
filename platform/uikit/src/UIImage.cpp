#include "platform/uikit/UIImage.hpp"

#include <map>

namespace platform {
namespace {

std::map<std::string, CGSize>& catalogue() {
    static std::map<std::string, CGSize> images;
    return images;
}

} // namespace

UIImagePtr UIImage::named(const std::string& name) {
    auto it = catalogue().find(name);
    if (it == catalogue().end())
        return nullptr;
    return std::make_shared<UIImage>(name, it->second, 1, RenderingMode::automatic, std::nullopt);
}

void UIImage::registerNamed(const std::string& name, CGSize size) {
    catalogue()[name] = size;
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
