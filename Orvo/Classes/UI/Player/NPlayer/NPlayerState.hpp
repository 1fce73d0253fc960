#pragma once

#include "Classes/UI/Player/NPlayer/NPlayerInput.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/Models/NPlayerType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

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
    // The resume seek of the current item is done (or not due).
    bool resumeSeeked = false;
    // The kind of the link that is loading (playLink waits for its duration): the host's
    // next/previous choice is checked against it before the item is set.
    std::optional<NPlayerType> loadingKind;
    // The host's latest next/previous choice for the current link (next, previous). Laying the
    // controls out for a new item applies it again, whatever came first.
    std::optional<std::pair<bool, bool>> hostNextPrev;
};

// What the player does when its view loads: wait for its host's playLink or playUrl, play the
// opened address (a plain item, id 0), or fetch the link of the opened item by its content type.
enum class NPlayerStart { host, plainAddress, contentLink };

} // namespace orvo
