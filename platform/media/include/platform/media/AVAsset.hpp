#pragma once

#include "platform/foundation/URL.hpp"
#include "platform/media/CMTime.hpp"

namespace platform {

// A media asset at an address. Reading its duration loads it at once (the simulated device
// answers without waiting): the duration MediaConditions knows for the address, else indefinite.
class AVAsset {
public:
    explicit AVAsset(URL url) : url_(std::move(url)) {}

    const URL& url() const { return url_; }
    CMTime duration() const;

private:
    URL url_;
};

} // namespace platform
