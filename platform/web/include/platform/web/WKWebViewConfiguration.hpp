#pragma once

#include "kits/http/TransportSettings.hpp"
#include "platform/web/WKUserContentController.hpp"

#include <memory>
#include <optional>

namespace platform {

enum WKAudiovisualMediaTypes : unsigned {
    mediaTypesNone = 0,
    mediaTypesAudio = 1,
    mediaTypesVideo = 2,
    mediaTypesAll = 3
};

// How a web view is made: its script-message handlers and media settings, and the transport its
// pages load over (the main bundle's when unset).
struct WKWebViewConfiguration {
    std::shared_ptr<WKUserContentController> userContentController =
        std::make_shared<WKUserContentController>();
    bool allowsInlineMediaPlayback = false;
    unsigned mediaTypesRequiringUserActionForPlayback = mediaTypesAll;
    bool javaScriptEnabled = true;
    std::optional<kits::http::TransportSettings> transport;
};

} // namespace platform
