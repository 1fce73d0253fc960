#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerInput.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/NPlayerType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

// A link whose session ended while its screen was away (another tab or pillar, a page over it),
// as it plays again when the screen is back: from the position the ended session posted, with the
// kind, cluster and next/previous choice it had.
struct NPlayerResume {
    GetLinkModel link;
    NPlayerType kind = NPlayerType::other;
    std::optional<std::string> clusterName;
    std::optional<std::pair<bool, bool>> nextPrev;
};

// What the player knows: what it was opened or embedded with, the kind and item playing, the
// stream link of the session and the host's next/previous choice. Its presenter owns it; the page
// draws from it.
struct NPlayerState {
    NPlayerInput opened;
    // The kind playing: the opened one, then each link's once its item is set (or the host's stop).
    NPlayerType kind = NPlayerType::other;
    // The item the host named last (the opened one at first).
    std::optional<std::int64_t> itemId;
    std::optional<std::string> title;
    // The stream link being played: set by playLink, cleared when the session ends.
    std::optional<GetLinkModel> link;
    // The cluster the host named with the link (for the video-quality session).
    std::optional<std::string> clusterName;
    // The link to play again when the screen is back (none once the host hands something else).
    std::optional<NPlayerResume> resume;
    // The resume seek of the current item is done (or not due).
    bool resumeSeeked = false;
    // The kind of the link that is loading (playLink waits for its duration): the host's
    // next/previous choice is checked against it before the item is set.
    std::optional<NPlayerType> loadingKind;
    // The host's latest next/previous choice for the current link (next, previous). Laying the
    // controls out for a new item applies it again, whatever came first.
    std::optional<std::pair<bool, bool>> hostNextPrev;
};

// Why the player's screen disappears: something presented over it (the session goes on, paused);
// the screen leaves for good (popped or dismissed: the session ends); or the screen is away for a
// while (another tab or pillar, a page pushed over it: a session with a watch position ends, and
// plays again from there when the screen is back).
enum class NPlayerDisappearance { covered, leaving, away };

// What the player does when its view loads: wait for its host's playLink or playUrl, play the
// opened address (a plain item, id 0), or fetch the link of the opened item by its content type.
enum class NPlayerStart { host, plainAddress, contentLink };

} // namespace orvo
