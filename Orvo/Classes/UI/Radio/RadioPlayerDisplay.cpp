/*
 * Turns an item, its list and the player into what the radio players show: button states, image
 * names, texts and lock-screen information. The functions keep no state of their own. The result
 * of stepStates has the form applyRemoteStepStates takes, so screen buttons and remote commands
 * can follow one value, while nowPlayingInfo builds on textOrSpace and isOnDemand.
 */
#include "Classes/UI/Radio/RadioPlayerDisplay.hpp"

#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"

#include <algorithm>
#include <cmath>

namespace orvo::radio_display {

// Entries are matched by audioId alone, and the first match counts when ids repeat. In a list of
// three, index 0 gives {false, true} and index 2 gives {true, false}; a single matching entry
// gives false for both.
StepStates stepStates(const std::vector<RadioPlayerEntityModel>& list, const RadioPlayerEntityModel& item) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const RadioPlayerEntityModel& e) { return e.audioId == item.audioId; });
    if (found == list.end()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(found - list.begin());
    return {index > 0, index + 1 < list.size()};
}

void applyRemoteStepStates(const StepStates& states) {
    auto& commands = platform::MPRemoteCommandCenter::shared();
    commands.previousTrackCommand.setEnabled(states.previous);
    commands.nextTrackCommand.setEnabled(states.next);
}

std::string textOrSpace(const std::optional<std::string>& text) {
    return text ? *text : std::string(" ");
}

const char* playPauseImageName(bool isPlay) {
    return isPlay ? "ic_pause" : "ic_play_video";
}

const char* playPauseGlyph(bool isPlay) {
    return isPlay ? "\u275A\u275A" : "\u25B6";
}

bool isOnDemand(const platform::AVPlayer& player, const RadioPlayerEntityModel& item) {
    return player.currentItem() && !item.isShownLive();
}

platform::MPNowPlayingInfo nowPlayingInfo(const platform::AVPlayer& player,
                                          const RadioPlayerEntityModel& item, bool isPlay,
                                          const platform::UIImagePtr& shown) {
    platform::MPNowPlayingInfo info;
    info[platform::MPNowPlayingInfoPropertyPlaybackRate] = std::int64_t{isPlay ? 1 : 0};
    info[platform::MPMediaItemPropertyTitle] = textOrSpace(item.title);
    info[platform::MPMediaItemPropertyArtist] = textOrSpace(item.author);
    // The handler holds its own copy of `shown` and returns that same image for whatever size is
    // asked.
    if (shown) {
        info[platform::MPMediaItemPropertyArtwork] =
            platform::MPMediaItemArtwork{shown->size(), [shown](platform::CGSize) { return shown; }};
    }
    if (isOnDemand(player, item)) {
        const double elapsed = player.currentTime().seconds();
        const double duration = player.currentItem()->asset().duration().seconds();
        info[platform::MPNowPlayingInfoPropertyIsLiveStream] = false;
        // A time or duration that is not finite is written as 0, so neither NaN nor infinity gets
        // into the information.
        info[platform::MPNowPlayingInfoPropertyElapsedPlaybackTime] = std::isfinite(elapsed) ? elapsed : 0.0;
        info[platform::MPMediaItemPropertyPlaybackDuration] = std::isfinite(duration) ? duration : 0.0;
    } else {
        info[platform::MPNowPlayingInfoPropertyIsLiveStream] = true;
    }
    return info;
}

void registerImages() {
    for (const char* name : {"ic_pause", "ic_play_video", "ic_previous_radio", "ic_next_radio",
                             "ic_share_radio", "ic_close_radio"}) {
        // Looking the name up first lets this run repeatedly: an image already registered under
        // the name stays.
        if (!platform::UIImage::named(name)) {
            platform::UIImage::registerNamed(name, {28, 28});
        }
    }
    if (!platform::UIImage::named("placeholder_square")) {
        platform::UIImage::registerNamed("placeholder_square", {120, 120});
    }
}

} // namespace orvo::radio_display
