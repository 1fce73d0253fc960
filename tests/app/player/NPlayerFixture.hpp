#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/UIKitFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace orvo::testing {

// Streams the demo service makes up: on demand (`segments` of 6 s), live, and a file that
// declares no length.
inline std::string vodStream(int segments = 20) {
    return "https://stream.orvo.example/media/vod/" + std::to_string(segments) + "/6/1000/index.m3u8";
}
inline const std::string kLiveStream = "https://stream.orvo.example/media/live/kavi/6/1000/index.m3u8";
inline const std::string kZeroLengthFile = "https://stream.orvo.example/media/file/100/0/zero.mp4";

// A stream link as a host hands it to the player.
inline GetLinkModel streamLink(std::string url, std::optional<std::int64_t> lastDuration = std::nullopt,
                               std::optional<std::int64_t> id = 42,
                               std::optional<std::string> contentType = std::string("episode")) {
    GetLinkModel link;
    link.data = DataLink{};
    link.data->url = std::move(url);
    link.data->lastDuration = lastDuration;
    link.data->id = id;
    link.data->contentType = std::move(contentType);
    link.status = StatusModel{0, "", ""};
    return link;
}

// A player embedded as the root of a visible window, against the demo service on the virtual
// clock. Its view has loaded and appeared; the ad-durations request it sent is answered.
class NPlayerFixture : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        support::resetUIKit();
        loop().useVirtualClock();
        player = ModuleBuilder::createNPlayerModule();
    }

    void TearDown() override {
        if (window) {
            window->setRootViewController(nullptr);
        }
        window.reset();
        player.reset();
        support::resetUIKit();
        AppServiceFixture::TearDown();
    }

    // Loads the view (embedded for `type`, telling `host`; a content-mode player as the factory
    // opened it) and puts the player in a window.
    void show(NPlayerType type = NPlayerType::other, NPlayerViewControllerDelegate* host = nullptr) {
        if (type != NPlayerType::other || host) {
            player->embed(host, {.kind = type});
        }
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(player);
        window->makeKeyAndVisible();
        platform::CATransaction::flush();
        ASSERT_TRUE(runUntilRequests(1));
        drain();
    }

    // Plays the link and waits until the item is set and the player plays (or an alert shows).
    bool playUntilPlaying(GetLinkModel link, NPlayerType type = NPlayerType::vod) {
        player->playLink(std::move(link), type, std::string());
        return loop().runUntil(
            [&] {
                return player->videoPlayer()->timeControlStatus() ==
                           platform::AVPlayer::TimeControlStatus::playing ||
                       player->presentedViewController();
            },
            support::kWaitTimeoutSeconds);
    }

    double seconds() const { return player->videoPlayer()->currentTime().seconds(); }

    std::shared_ptr<NPlayerViewController> player;
    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo::testing
