#pragma once

#include "platform/foundation/URL.hpp"

#include <optional>

namespace platform {

// A player of one media address, or of none yet. Headless: it keeps the address it was given.
class AVPlayer {
public:
    AVPlayer() = default;
    explicit AVPlayer(URL url) : url_(std::move(url)) {}

    const std::optional<URL>& url() const { return url_; }

private:
    std::optional<URL> url_;
};

} // namespace platform
