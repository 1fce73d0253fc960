#pragma once

#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "Core/Player/Radio/RadioAvPlayerManager.hpp"
#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerItem.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo::test {

// An on-demand episode of `segments` ten-second segments, and a live radio stream.
inline std::string radioEpisodeStream(int segments, const std::string& name = "episode") {
    return "https://stream.orvo.example/media/vod/" + std::to_string(segments) +
           "/10/500/index.m3u8?item=" + name;
}
inline const std::string kRadioLiveStream =
    "https://stream.orvo.example/media/live/fenno-radio/6/500/index.m3u8";

inline RadioPlayerEntityModel radioItem(std::optional<std::int64_t> id, std::optional<std::string> audioURL,
                                        std::optional<std::string> audioType = std::string("podcast"),
                                        bool flagged = false) {
    RadioPlayerEntityModel item;
    item.audioId = id;
    item.audioURL = std::move(audioURL);
    item.audioType = std::move(audioType);
    item.title = "Item " + (id ? std::to_string(*id) : std::string("-"));
    item.author = "Fenno";
    if (flagged) {
        item.isPlayingFirst = true;
    }
    return item;
}

// Three episodes, the second flagged to start.
inline std::vector<RadioPlayerEntityModel> threeEpisodes() {
    return {radioItem(1, radioEpisodeStream(3, "one")),
            radioItem(2, radioEpisodeStream(3, "two"), "podcast", true),
            radioItem(3, radioEpisodeStream(3, "three"))};
}

// Radio tests: the demo service serves the streams; the manager is reset around each test.
class RadioFixture : public support::AppServiceFixture {
protected:
    RadioAvPlayerManager& manager() { return RadioAvPlayerManager::shared(); }

    // Installs `list` the way the mini player does and starts at `index`.
    void start(std::vector<RadioPlayerEntityModel> list, std::size_t index) {
        manager().listRadio = std::move(list);
        manager().loadItem(index);
        manager().play();
    }

    std::optional<std::int64_t> currentId() {
        return manager().currentPlayModel ? manager().currentPlayModel->audioId : std::nullopt;
    }

    std::string loadedURL() {
        const auto& item = manager().player->player->currentItem();
        return item ? item->url().absoluteString() : std::string();
    }

    // Runs until the current item keeps up (its stream has arrived).
    bool waitUntilKeepingUp(double seconds = support::kWaitTimeoutSeconds) {
        return loop().runUntil(
            [&] {
                const auto& item = manager().player->player->currentItem();
                return item && item->isPlaybackLikelyToKeepUp();
            },
            seconds);
    }
};

} // namespace orvo::test
