#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/MPNowPlayingInfoCenter.hpp"
#include "platform/uikit/UIImage.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the mini and the full radio player show of an item, in one place.
namespace radio_display {

// Whether the previous and next buttons (and commands) can be used for `item` in `list`: found at
// i of n, previous when i > 0 and next when i < n - 1; not found, or an empty list, both.
struct StepStates {
    bool previous = true;
    bool next = true;
    bool operator==(const StepStates&) const = default;
};
StepStates stepStates(const std::vector<RadioPlayerEntityModel>& list, const RadioPlayerEntityModel& item);

// The lock screen's previous and next commands follow `states`.
void applyRemoteStepStates(const StepStates& states);

// A missing text shows as one space.
std::string textOrSpace(const std::optional<std::string>& text);

// The play/pause button's image name, and the glyph it draws, for the manager's playing flag.
const char* playPauseImageName(bool isPlay);
const char* playPauseGlyph(bool isPlay);

// True when the player plays an on-demand item: it has an item and the item's type is neither
// absent nor "radio".
bool isOnDemand(const platform::AVPlayer& player, const RadioPlayerEntityModel& item);

// The now-playing information of `item`: rate, title, artist, the artwork of `shown` when the
// artwork view holds one, and live or elapsed time and duration.
platform::MPNowPlayingInfo nowPlayingInfo(const platform::AVPlayer& player,
                                          const RadioPlayerEntityModel& item, bool isPlay,
                                          const platform::UIImagePtr& shown);

// Registers the players' images once (play, pause, artwork placeholder and the full player's icons).
void registerImages();

} // namespace radio_display

} // namespace orvo
