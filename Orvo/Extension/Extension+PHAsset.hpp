#pragma once

#include "platform/device/PHAsset.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/CMTime.hpp"

#include <functional>

namespace orvo {

// A library video as a file: its address and length, handed to `completion` once the library has
// delivered it (asked in high quality, unedited, from the main queue). An asset the library does
// not deliver as a file (a photo, a file whose address does not parse) gets no answer at all.
void requestMedia(const platform::PHAsset& asset,
                  std::function<void(const platform::URL& fileURL, platform::CMTime duration)> completion);

} // namespace orvo
