#include "NPlayerFixture.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"

#include "demo_service/Response.hpp"
#include "support/WaitTimeout.hpp"

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A live player whose ad request fails at once (so the banner cycle starts), with banner settings.
class NPlayerBannerTest : public NPlayerFixture {
protected:
    void SetUp() override {
        NPlayerFixture::SetUp();
        // An ad-durations answer with an error code leaves the delay as set here.
        demo().addRoute("GET", "/api/v1/get-ads-duration",
                        demo_service::Response::statusBlock(200, 1, "No", ""));
        PlayerHelper::shared().adsBannerReloadInterval = 30;
        PlayerHelper::shared().adsBannerAutocloseInterval = 15;
    }

    GetLinkModel liveLink(std::vector<CustParam> targeting) {
        auto link = streamLink(kLiveStream);
        link.data->vmap = "https://ads.orvo.example/ads/vast/broken?site=orvo";
        link.data->gpt = Gpt{std::nullopt, "/live", std::move(targeting)};
        return link;
    }

    std::size_t bannerRequests() {
        std::size_t count = 0;
        for (const auto& request : demo().requests()) {
            count += request.path == "/ads/banner" ? 1 : 0;
        }
        return count;
    }

    // Starts the live link and waits until both banner sizes have answered: a banner stops loading
    // once its delegate has been told.
    void startLive(GetLinkModel link) {
        player->playLink(std::move(link), NPlayerType::liveTv, std::string());
        ASSERT_TRUE(loop().runUntil(
            [&] {
                return bannerRequests() == 2 &&
                       !player->banner().outlets().adsBannerPotraitContentView->isLoading() &&
                       !player->banner().outlets().adsBannerLandscapeContentView->isLoading();
            },
            support::kWaitTimeoutSeconds));
    }
};

TEST_F(NPlayerBannerTest, TheBannerShowsAfterTheReloadDelayAndClosesAfterFifteenSeconds) {
    show(NPlayerType::liveTv);
    startLive(liveLink({{"ta", "x"}, {"ta", "y"}, {"genre", std::nullopt}}));
    EXPECT_EQ(Defaults::get(DefaultsKeys::targetAudience), "y");
    EXPECT_TRUE(PlayerHelper::shared().isAdsBannerLoaded);
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());

    loop().advance(29.9);
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());
    loop().advance(0.2);
    EXPECT_FALSE(player->banner().outlets().adsBannerView->isHidden());
    EXPECT_FALSE(player->banner().outlets().adsBannerButtonView->isHidden());
    // Controls hidden: the banner sits 4 points above the bottom of the video, centred, 320 x 50.
    const auto frame = player->banner().outlets().adsBannerView->frame();
    EXPECT_EQ(frame.size.width, 320);
    EXPECT_EQ(frame.origin.y + frame.size.height, player->outlets().playerView->bounds().size.height - 4);

    // With the controls showing it sits 56 points up; turned to landscape it holds the 468 x 60 size.
    player->controls().outlets().singleTaps[0]->simulateTap();
    ASSERT_FALSE(player->controls().outlets().playerControl->isHidden());
    player->banner().layoutBanner();
    EXPECT_EQ(player->banner().outlets().adsBannerView->frame().origin.y + 50,
              player->outlets().playerView->bounds().size.height - 56);
    player->fullScreenButtonTapped();
    ASSERT_EQ(player->banner().outlets().adsBannerView->subviews().size(), 1u);
    EXPECT_EQ(player->banner().outlets().adsBannerView->subviews()[0],
              player->banner().outlets().adsBannerLandscapeContentView);
    EXPECT_EQ(player->banner().outlets().adsBannerView->frame().size.width, 468);
    player->fullScreenButtonTapped();
    EXPECT_EQ(player->banner().outlets().adsBannerView->subviews()[0],
              player->banner().outlets().adsBannerPotraitContentView);

    loop().advance(15);
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());
    EXPECT_TRUE(loop().runUntil([&] { return bannerRequests() == 4; }, support::kWaitTimeoutSeconds))
        << "requested again";
}

TEST_F(NPlayerBannerTest, ACloseTapHidesItAndTheNextComesAfterTheDelay) {
    show(NPlayerType::liveTv);
    startLive(liveLink({{"ta", "x"}}));
    loop().advance(30.1);
    ASSERT_FALSE(player->banner().outlets().adsBannerView->isHidden());

    player->banner().closeAdsBannerTapped();
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());
    loop().advance(29.9);
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());
    loop().advance(0.2);
    EXPECT_FALSE(player->banner().outlets().adsBannerView->isHidden());
}

TEST_F(NPlayerBannerTest, ABannerThatFailedIsNotShownAndTheCycleStops) {
    show(NPlayerType::liveTv);
    PlayerHelper::shared().isAdsBannerLoaded = true; // a banner of another player loaded before
    demo().addRoute(
        "GET", "/ads/banner",
        demo_service::Response::jsonText(R"({"outcome":"failed","code":1,"message":"No ad to show."})"));
    startLive(liveLink({{"ta", "x"}}));
    // The failed answer may come after the stream has started on a loaded machine.
    EXPECT_TRUE(loop().runUntil([] { return !PlayerHelper::shared().isAdsBannerLoaded; },
                                support::kWaitTimeoutSeconds));

    loop().advance(60);
    drain();
    EXPECT_TRUE(player->banner().outlets().adsBannerView->isHidden());
    EXPECT_EQ(bannerRequests(), 2u);
}

TEST_F(NPlayerBannerTest, NoBannerWithoutLiveKindSettingsOrALoadedAd) {
    // On demand: no banner at all.
    show(NPlayerType::vod);
    auto onDemand = liveLink({{"ta", "x"}});
    onDemand.data->url = vodStream();
    player->playLink(onDemand, NPlayerType::vod, std::string());
    loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds);
    loop().advance(60);
    drain();
    EXPECT_EQ(bannerRequests(), 0u);

    // Live without banner settings: no request and no timer.
    player->embed(nullptr, {.kind = NPlayerType::liveTv});
    auto noSettings = liveLink({});
    noSettings.data->gpt->custParam.reset();
    player->playLink(noSettings, NPlayerType::liveTv, std::string());
    loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds);
    loop().advance(60);
    drain();
    EXPECT_EQ(bannerRequests(), 0u);
}

} // namespace
} // namespace orvo::testing
