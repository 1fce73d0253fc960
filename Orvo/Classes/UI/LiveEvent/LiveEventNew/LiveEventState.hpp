#pragma once

#include "Classes/UI/LiveEvent/Model/LiveEventDetailsEntity.hpp"
#include "Classes/UI/LiveEvent/Model/LiveEventTabEntityV3.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>

namespace orvo {

// How the live-event screen's requests went last: on their way, the answer, or the failure's text
// (a transport or decode failure's, else the service's message), and which link request counts.
struct LiveEventState {
    // The sticky message, whatever its status.
    std::optional<LoadState<StickyModel>> sticky;
    // Whether the user has signed the live-chat terms.
    std::optional<LoadState<bool>> terms;
    // The three tab lists of code 0.
    std::optional<LoadState<LiveEventTabEntityV3>> tabs;
    // The stream link of the event picked last, of code 0.
    std::optional<LoadState<LiveEventDetailsEntity>> link;
    // The last chat line sent: accepted, or why not.
    std::optional<LoadState<bool>> chatLine;
    // How many link requests were made; an answer counts only if it belongs to the last one.
    std::uint64_t linkRequests = 0;
};

} // namespace orvo
