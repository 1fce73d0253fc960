#pragma once

#include "platform/uikit/UIImageView.hpp"

#include <optional>
#include <string>

namespace orvo {

// An image view that loads its picture from an address (through the app's image loader and
// caches), showing `placeholder` until it arrives or when it cannot be loaded.
class ImageLoader : public platform::UIImageView {
public:
    using platform::UIImageView::UIImageView;

    void loadImage(const std::optional<std::string>& address, platform::UIImagePtr placeholder = nullptr);
};

} // namespace orvo
