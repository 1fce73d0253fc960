/*
 * Answers requests for a library asset's picture or video. A picture is read from the asset's file
 * and decoded; a video is not opened, only described by its address and length. Answers go through
 * the main run loop, except for synchronous picture requests, whose handler runs before the call
 * returns.
 */
#include "platform/device/PHImageManager.hpp"

#include "platform/device/ImageRepresentation.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr std::streamsize kMaxPictureBytes = 64 << 20;

UIImagePtr loadPicture(const PHAsset& asset) {
    if (asset.mediaType != PHAssetMediaType::image) {
        return nullptr;
    }
    std::ifstream file(asset.filePath, std::ios::binary);
    // One byte more than the limit is requested, so reading it shows that the file is too large
    // without asking for its size. A file that does not open reads zero bytes, which then fail to
    // decode.
    std::string data(static_cast<std::size_t>(kMaxPictureBytes) + 1, '\0');
    file.read(data.data(), kMaxPictureBytes + 1);
    if (file.gcount() > kMaxPictureBytes) {
        return nullptr;
    }
    data.resize(static_cast<std::size_t>(file.gcount()));
    return imageWithData(data, asset.localIdentifier);
}

} // namespace

PHImageManager& PHImageManager::defaultManager() {
    static PHImageManager manager;
    return manager;
}

void PHImageManager::requestImage(const PHAsset& asset, CGSize targetSize, PHImageContentMode contentMode,
                                  const PHImageRequestOptions& options,
                                  std::function<void(UIImagePtr)> handler) {
    (void)targetSize, (void)contentMode; // the picture is handed out whole
    if (options.synchronous) {
        handler(loadPicture(asset));
        return;
    }
    // The asset is copied into the block, and the file is read only when the block runs.
    RunLoop::main().async([asset, handler = std::move(handler)] { handler(loadPicture(asset)); });
}

void PHImageManager::requestAVAsset(const PHAsset& asset, const PHVideoRequestOptions& options,
                                    std::function<void(const AVURLAsset&)> handler) {
    (void)options;
    if (asset.mediaType != PHAssetMediaType::video) {
        return;
    }
    RunLoop::main().async([asset, handler = std::move(handler)] {
        handler(AVURLAsset{"file://" + asset.filePath, asset.duration});
    });
}

} // namespace platform
