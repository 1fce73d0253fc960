#pragma once

#include "Core/Network/Models/ChannelModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/StickyModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The live-TV screen's state, kept by its presenter: how its requests went last (on their way, the
// answer, or the failure's text: a transport or decode failure's, else the service's message), the
// channel selected with its chat, the catch-up it was opened on and the schedule rows the live page
// lists.
struct LiveTVState {
    // The channel selected (1 to 4; the opener's, then the channel tab's) and its chat's collection.
    std::int64_t channel = 1;
    std::string chatChannel = "chat1";
    // The catch-up the screen was opened on (a home banner's link): the catch-up page is shown and
    // this recording asked for; none when it opens on the live page.
    std::optional<std::int64_t> openedCatchUp;
    // The code of the schedule shown and its rows: the programme on air and those still to come.
    std::string scheduleCode;
    std::vector<ChannelModel> schedule;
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
