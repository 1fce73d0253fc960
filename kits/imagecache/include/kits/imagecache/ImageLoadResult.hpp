#pragma once

#include "platform/uikit/UIImage.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kits::imagecache {

enum class ImageLoadErrorKind {
    invalidURL, // the address does not form an http(s) URL; nothing was requested
    network,    // the request failed (the transport's own text)
    badStatus,  // the server answered with a status other than 2xx
    notAnImage, // the answer is not a PNG or JPEG picture
    tooLarge,   // the answer is larger than the loader takes
};

struct ImageLoadError {
    ImageLoadErrorKind kind = ImageLoadErrorKind::network;
    std::string localizedDescription;
};

// Where a picture came from.
enum class ImageCacheType { none, memory, disk };

struct ImageLoadResult {
    platform::UIImagePtr image; // nullptr on failure
    std::optional<ImageLoadError> error;
    ImageCacheType cacheType = ImageCacheType::none;
    std::string address;
};

using ImageLoadCompletion = std::function<void(const ImageLoadResult&)>;

struct ImageOptions {
    // Skip both caches and download again (the caches then hold the new picture).
    bool refreshCached = false;
};

} // namespace kits::imagecache
