#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>

namespace orvo {

// What the competition lists ask of the section's tab bar: start the upload of a chosen video.
class CompetitionTalentProtocol : public virtual platform::Object {
public:
    virtual ~CompetitionTalentProtocol() = default;

    // Selects tab `tabIndex`, then hands `fileURL` with `videoId` (0 when the answer had none) to
    // the upload.
    virtual void uploadVideo(int tabIndex, const platform::URL& fileURL, std::int64_t videoId) = 0;
};

} // namespace orvo
