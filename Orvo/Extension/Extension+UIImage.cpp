#include "Extension/Extension+UIImage.hpp"

namespace orvo {

using namespace platform;

UIImagePtr recoloured(const UIImage& image, UIColor color) {
    CGSize size = image.size();
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    return std::make_shared<const UIImage>(image.name(), size, 1.0, UIImage::RenderingMode::alwaysOriginal,
                                           color);
}

} // namespace orvo
