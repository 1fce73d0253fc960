#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// Opens what a sponsor's sticky message links to, from `screen`: a programme page ("program"), the
// full-screen player ("episode", "clip", "extra"), the live-event screen ("live_streaming" on its
// live tab, "live_event" on its missed tab), the radio page ("fenno"), the news page ("news"), or
// else its web address in the general web page. A web address that is not http(s) opens nothing.
void openStickyMessage(platform::UIViewController& screen, const std::optional<std::string>& type,
                       std::optional<std::int64_t> contentId, const std::optional<std::string>& webviewURL);

} // namespace orvo
