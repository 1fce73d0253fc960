#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What the upload tab (and the category sheet inside it) asks of the section's tab bar.
class UploadTalentProtocol : public virtual platform::Object {
public:
    virtual ~UploadTalentProtocol() = default;

    // Selects tab `tabIndex`, then hands `fileURL` with `videoId` to the upload.
    virtual void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) = 0;
    // Goes to the Home tab and lays `message` over the whole pillar container.
    virtual void showHomeAlert(const std::string& message) = 0;
};

} // namespace orvo
