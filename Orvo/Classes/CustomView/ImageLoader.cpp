/*
 * Hands the address and placeholder to the image cache kit, with this view as target.
 */
#include "Classes/CustomView/ImageLoader.hpp"

#include "kits/imagecache/ImageViewLoading.hpp"

namespace orvo {

void ImageLoader::loadImage(const std::optional<std::string>& address, platform::UIImagePtr placeholder) {
    kits::imagecache::setImage(*this, address, std::move(placeholder));
}

} // namespace orvo
