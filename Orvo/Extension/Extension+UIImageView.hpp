#pragma once

#include "platform/device/PHAsset.hpp"
#include "platform/device/PHImageManager.hpp"
#include "platform/uikit/UIImageView.hpp"

#include <string>

namespace orvo {

// Shows a photo-library asset's picture at `targetSize` (pixels), asked for synchronously and in
// high quality; the view's content mode follows `contentMode` (fill or fit). A library that gives
// no picture changes nothing.
void loadAssetImage(platform::UIImageView& view, const platform::PHAsset& asset, platform::CGSize targetSize,
                    platform::PHImageContentMode contentMode);

// Empties the view, then downloads `address` as it is (no cache, no placeholder, no retry) and
// shows the picture from a later main-loop step. An address that does not parse, a failed
// transfer (one console line "ERROR LOADING IMAGES FROM URL: " and the error) or bytes that are no
// picture leave the view empty. Nothing ties an answer to the latest address asked for.
void loadImageFromUrlString(platform::UIImageView& view, const std::string& address);

} // namespace orvo
