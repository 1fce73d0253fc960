#pragma once

#include "Classes/UI/Games/GamesViewControllerDelegate.hpp"
#include "platform/uikit/Object.hpp"

#include <optional>
#include <string>

namespace orvo {

// What the opener of the games page decides, handed over once when the page is made: the page's
// address (none: the page loads nothing), whether the browsers it opens hide their address, and
// whom it tells when it closes.
struct GamesOpening {
    std::optional<std::string> url;
    bool isHideURL = false;
    platform::WeakRef<GamesViewControllerDelegate> delegate;
};

} // namespace orvo
