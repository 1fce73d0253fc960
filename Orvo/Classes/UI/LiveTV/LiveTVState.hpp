#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// How the live-TV presenter's requests went last: on their way, the answer, or the failure's text
// (a transport or decode failure's, else the service's message).
struct LiveTVState {
    // The sticky message of code 0.
    std::optional<LoadState<StickyModel>> sticky;
    // The channel's live link of code 0.
    std::optional<LoadState<GetLinkModel>> link;
    // Whether the user has signed the live-chat terms.
    std::optional<LoadState<bool>> terms;
    // The last chat line sent: accepted, or why not.
    std::optional<LoadState<bool>> chatLine;
};

} // namespace orvo
