#pragma once

#include "platform/device/PHAsset.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UIImage.hpp"

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class PHImageContentMode { aspectFit = 0, aspectFill = 1 };
enum class PHImageRequestOptionsDeliveryMode { opportunistic = 0, highQualityFormat = 1, fastFormat = 2 };

struct PHImageRequestOptions {
    bool synchronous = false;
    PHImageRequestOptionsDeliveryMode deliveryMode = PHImageRequestOptionsDeliveryMode::opportunistic;
};

struct PHVideoRequestOptions {
    PHImageRequestOptionsDeliveryMode deliveryMode = PHImageRequestOptionsDeliveryMode::opportunistic;
    int version = 0;
};

// A video as a file: its address and length.
struct AVURLAsset {
    std::string url; // file:// address of the video file
    double duration = 0;
};

// Hands out the pictures and videos of library assets.
class PHImageManager {
public:
    static PHImageManager& defaultManager();

    // The asset's picture (decoded from its file; nullptr for a video or a file that does not
    // decode). Synchronous requests answer before returning; others on the main queue.
    void requestImage(const PHAsset& asset, CGSize targetSize, PHImageContentMode contentMode,
                      const PHImageRequestOptions& options, std::function<void(UIImagePtr)> handler);
    // A video asset as a file; an image asset gets no answer at all, as on the phone.
    void requestAVAsset(const PHAsset& asset, const PHVideoRequestOptions& options,
                        std::function<void(const AVURLAsset&)> handler);

private:
    PHImageManager() = default;
};

} // namespace platform
