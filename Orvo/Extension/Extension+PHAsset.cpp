/*
 * Asks the photo library for a video's file and passes on its address and length. The request is
 * queued on the main loop, and requestMedia returns without waiting for the answer.
 */
#include "Extension/Extension+PHAsset.hpp"

#include "platform/device/PHImageManager.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <utility>

namespace orvo {

namespace {
// The unedited original, without the edits a person made in the library.
constexpr int kOriginalVersion = 1;
} // namespace

void requestMedia(const platform::PHAsset& asset,
                  std::function<void(const platform::URL& fileURL, platform::CMTime duration)> completion) {
    platform::PHVideoRequestOptions options;
    options.deliveryMode = platform::PHImageRequestOptionsDeliveryMode::highQualityFormat;
    options.version = kOriginalVersion;
    // Captured by value, because the caller's asset and the local options may be gone when this
    // step runs.
    platform::RunLoop::main().async([asset, options, completion = std::move(completion)] {
        platform::PHImageManager::defaultManager().requestAVAsset(
            asset, options, [completion](const platform::AVURLAsset& file) {
                if (auto url = platform::URL::parse(file.url))
                    completion(*url, platform::CMTime::makeWithSeconds(file.duration));
            });
    });
}

} // namespace orvo
