/*
 * Recognises an image view by a dynamic cast, then adds the URL and the pixel size independently,
 * each with its own leading space, so either may be absent.
 */
#include "ImageOutline.hpp"

#include "platform/uikit/UIImageView.hpp"

namespace platform::detail {

std::string imageOutline(const UIView& view) {
    auto* imageView = dynamic_cast<const UIImageView*>(&view);
    if (!imageView)
        return {};
    std::string out;
    if (!imageView->imageURL().empty())
        out += " url=" + imageView->imageURL();
    if (const UIImagePtr& image = imageView->image(); image && image->bitmap())
        out += " image=" + std::to_string(image->bitmap()->width) + "x" +
               std::to_string(image->bitmap()->height);
    return out;
}

} // namespace platform::detail
