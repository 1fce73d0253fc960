#pragma once

#include "kits/imagecache/ImageLoadResult.hpp"

#include "platform/uikit/UIImageView.hpp"

#include <optional>
#include <string>

namespace kits::imagecache {

// The image view's "load URL with placeholder, options, completion", through the app's loader
// (ImageDownloader::shared()). See ImageDownloader::setImage.
void setImage(platform::UIImageView& view, const std::optional<std::string>& address,
              platform::UIImagePtr placeholder = nullptr, ImageOptions options = {},
              ImageLoadCompletion completion = {});

// Stops what the view is loading; its picture stays as it is.
void cancelImageLoad(platform::UIImageView& view);

} // namespace kits::imagecache
