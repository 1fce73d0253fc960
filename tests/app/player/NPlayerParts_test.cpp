#include "Classes/UI/Player/NPlayer/NPlayerAdControls.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerBanner.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerControls.hpp"

#include "support/AppFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// The player's three parts over fake players: what each decides to show (its state), that its
// views show that, and its countdowns on the virtual clock. No network, no window.
class NPlayerPartsTest : public support::AppFixture {
protected:
    platform::RunLoop& loop() { return platform::RunLoop::main(); }

    const std::shared_ptr<platform::UIView> root =
        std::make_shared<platform::UIView>(platform::CGRect{0, 0, 390, 220});
};

platform::UITapGestureRecognizer& tapOf(const platform::UIView& view) {
    return dynamic_cast<platform::UITapGestureRecognizer&>(*view.gestureRecognizers().front());
}

// Writes down what the overlay asks of its player.
class FakeControlsHost : public NPlayerControlsHost {
public:
    void playPlayer() override { calls.push_back("play"); }
    void backPlayerAction() override { calls.push_back("back"); }
    void fullScreenButtonTapped() override { calls.push_back("fullscreen"); }
    void playerNextButtonTapped() override { calls.push_back("next"); }
    void playerPrevButtonTapped() override { calls.push_back("previous"); }
    void settingButtontapped() override { calls.push_back("settings"); }
    void seekControls(std::int64_t seconds) override { calls.push_back("seek " + std::to_string(seconds)); }
    void skipControls(bool forward) override { calls.push_back(forward ? "skip on" : "skip back"); }

    std::vector<std::string> calls;
};

// The views show what the state says.
void expectDrawn(const NPlayerControls& controls) {
    const auto& o = controls.outlets();
    const auto& s = controls.state();
    EXPECT_EQ(!o.playerControl->isHidden(), s.overlayShown);
    EXPECT_EQ(!o.btnPlay->isHidden(), s.playShown);
    EXPECT_EQ(!o.btnBackPlayer->isHidden(), s.backShown);
    EXPECT_EQ(!o.btnFullscreen->isHidden(), s.fullscreenShown);
    EXPECT_EQ(!o.settingImage->isHidden(), s.settingsShown);
    EXPECT_EQ(!o.btnLive->isHidden(), s.liveShown);
    EXPECT_EQ(!o.bulletLive->isHidden(), s.liveBulletShown);
    EXPECT_EQ(!o.progressSlider->isHidden(), s.timesShown);
    EXPECT_EQ(!o.lblDuration->isHidden(), s.timesShown);
    EXPECT_EQ(!o.btnNext->isHidden(), s.nextShown);
    EXPECT_EQ(!o.btnPrev->isHidden(), s.prevShown);
    EXPECT_EQ(o.btnPlay->image(platform::normal)->name(), s.playing ? "ic_pause" : "ic_play");
}

// A kind's layout decides some controls and leaves the others as they were: on demand keeps the
// back and play buttons, the quiz keeps the live badge; the host's next/previous choice counts only
// for the kinds that have them.
TEST_F(NPlayerPartsTest, TheOverlayDecidesWhatAKindShowsAndLeavesTheRest) {
    FakeControlsHost host;
    NPlayerControls controls(host);
    controls.install(*root);
    EXPECT_TRUE(controls.state().overlayShown);
    EXPECT_FALSE(controls.state().settingsShown);
    EXPECT_TRUE(controls.outlets().forwardRoundView->isHidden());
    expectDrawn(controls);

    const auto hour = platform::CMTime::make(3600, 1);
    const auto live = platform::CMTime::indefiniteTime();
    const struct {
        NPlayerType kind;
        platform::CMTime duration;
        std::optional<std::pair<bool, bool>> host;
        bool back, play, live, times, next, prev;
    } steps[] = {
        {NPlayerType::liveEvent, live, std::nullopt, true, true, true, false, false, false},
        {NPlayerType::vod, hour, std::pair{true, false}, true, true, false, true, true, false},
        {NPlayerType::liveQuiz, hour, std::nullopt, false, false, false, false, false, false},
        {NPlayerType::liveTv, live, std::pair{true, true}, false, true, true, false, false, false},
        {NPlayerType::liveQuiz, hour, std::nullopt, false, false, true, false, false, false},
        {NPlayerType::catchup, hour, std::nullopt, false, true, false, true, true, true},
        {NPlayerType::other, platform::CMTime::make(1, 1), std::pair{true, true}, false, true, false, false,
         false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(rawValue(step.kind)));
        controls.configure(step.kind, step.duration, false, step.host);
        const auto& s = controls.state();
        EXPECT_FALSE(s.overlayShown);
        EXPECT_EQ(s.backShown, step.back);
        EXPECT_EQ(s.playShown, step.play);
        EXPECT_EQ(s.liveShown, step.live);
        EXPECT_EQ(s.timesShown, step.times);
        EXPECT_EQ(s.timeForwardEnabled, step.times);
        EXPECT_EQ(s.nextShown, step.next);
        EXPECT_EQ(s.prevShown, step.prev);
        EXPECT_EQ(s.fullscreenShown, step.kind != NPlayerType::liveQuiz);
        EXPECT_EQ(s.settingsShown, step.kind != NPlayerType::liveQuiz);
        expectDrawn(controls);
    }
    // A host's sub-category shows back whatever the kind; waiting hides play, playing shows pause.
    controls.configure(NPlayerType::liveTv, live, true, std::nullopt);
    EXPECT_TRUE(controls.state().backShown);
    controls.showWaiting(true);
    EXPECT_FALSE(controls.state().playShown);
    controls.showWaiting(false);
    controls.showPlaying(true);
    expectDrawn(controls);
    EXPECT_TRUE(host.calls.empty());
}

// A tap shows the overlay for 5 seconds and a second tap hides it; a double tap on a timed item
// hides it, shows the round indicator of its side for half a second and tells the player.
TEST_F(NPlayerPartsTest, TapsShowTheOverlayAndDoubleTapsSkipOnTheirSide) {
    FakeControlsHost host;
    NPlayerControls controls(host);
    controls.install(*root);
    platform::UIView video(platform::CGRect{0, 0, 390, 220});
    controls.installGestures(video);
    controls.configure(NPlayerType::liveTv, platform::CMTime::indefiniteTime(), false, std::nullopt);
    ASSERT_FALSE(controls.state().overlayShown);

    controls.outlets().singleTaps[0]->simulateTap();
    EXPECT_TRUE(controls.state().overlayShown);
    loop().advance(4.9);
    EXPECT_FALSE(controls.outlets().playerControl->isHidden());
    loop().advance(0.2);
    EXPECT_FALSE(controls.state().overlayShown);
    EXPECT_TRUE(controls.outlets().playerControl->isHidden());
    controls.outlets().singleTaps[1]->simulateTap();
    controls.outlets().singleTaps[1]->simulateTap();
    EXPECT_FALSE(controls.state().overlayShown);

    // A live item has no skipping.
    controls.outlets().doubleTaps[0]->simulateTap({300, 50});
    EXPECT_FALSE(controls.state().skipShown);
    EXPECT_TRUE(host.calls.empty());

    controls.configure(NPlayerType::vod, platform::CMTime::make(600, 1), false, std::nullopt);
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "right side" : "left side");
        controls.outlets().singleTaps[0]->simulateTap();
        controls.outlets().doubleTaps[0]->simulateTap({forward ? 300.0 : 90.0, 50});
        EXPECT_FALSE(controls.state().overlayShown);
        EXPECT_EQ(controls.state().skipShown, forward);
        EXPECT_EQ(controls.outlets().forwardRoundView->isHidden(), !forward);
        EXPECT_EQ(controls.outlets().backwardRoundView->isHidden(), forward);
        EXPECT_EQ(host.calls.back(), forward ? "skip on" : "skip back");
        loop().advance(0.5);
        EXPECT_FALSE(controls.state().skipShown);
        EXPECT_TRUE(controls.outlets().forwardRoundView->isHidden());
        EXPECT_TRUE(controls.outlets().backwardRoundView->isHidden());
    }
}

// What the ad controls ask of their player.
class FakeAdControlsHost : public NPlayerAdControlsHost {
public:
    NPlayerType adControlsKind() const override { return kind; }
    platform::IMAAdsManager* adControlsManager() const override { return nullptr; }
    void backPlayerAction() override { ++backs; }

    NPlayerType kind = NPlayerType::vod;
    int backs = 0;
};

// Over an ad the tap layers show; a tap shows the play button (and back, but for live channels and
// catch-up) for 3 seconds, a second tap hides them. Without an ad playing, play shows paused.
TEST_F(NPlayerPartsTest, ATapOverAnAdShowsItsButtonsForThreeSeconds) {
    const struct {
        NPlayerType kind;
        bool back;
    } cases[] = {{NPlayerType::vod, true},
                 {NPlayerType::liveEvent, true},
                 {NPlayerType::liveTv, false},
                 {NPlayerType::catchup, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.kind)));
        FakeAdControlsHost host;
        host.kind = c.kind;
        NPlayerAdControls controls(host);
        controls.install(*root);
        const auto& o = controls.outlets();
        EXPECT_TRUE(o.adsTapGestureListenerView->isHidden());
        EXPECT_FALSE(controls.state().tapLayersShown);

        controls.showTapLayers();
        EXPECT_TRUE(controls.state().tapLayersShown);
        EXPECT_FALSE(o.adsTapGestureListener2View->isHidden());
        EXPECT_TRUE(o.adsPlayButton->isHidden());
        tapOf(*o.adsTapGestureListenerView).simulateTap({20, 20});
        EXPECT_TRUE(controls.state().playShown);
        EXPECT_EQ(controls.state().backShown, c.back);
        EXPECT_FALSE(o.adsPlayButton->isHidden());
        EXPECT_EQ(o.adsBackButton->isHidden(), !c.back);
        loop().advance(2.9);
        EXPECT_TRUE(controls.state().playShown);
        loop().advance(0.2);
        EXPECT_FALSE(controls.state().playShown);
        EXPECT_FALSE(controls.state().backShown);
        EXPECT_TRUE(o.adsPlayButton->isHidden());
        EXPECT_TRUE(o.adsBackButton->isHidden());

        EXPECT_EQ(o.adsPlayButton->image(platform::normal)->name(), "ic_pause");
        o.adsPlayButton->sendActions(platform::touchUpInside);
        EXPECT_TRUE(controls.state().adPaused);
        EXPECT_EQ(o.adsPlayButton->image(platform::normal)->name(), "ic_play");
        o.adsBackButton->sendActions(platform::touchUpInside);
        EXPECT_EQ(host.backs, 1);
        controls.setHidden(true);
        EXPECT_FALSE(controls.state().tapLayersShown);
        EXPECT_TRUE(o.adsTapGestureListenerView->isHidden());
    }
}

// What the banner reads of its player.
class FakeBannerHost : public NPlayerBannerHost {
public:
    NPlayerType bannerKind() const override { return kind; }
    const GetLinkModel* bannerLink() const override { return nullptr; }
    platform::CGRect bannerVideoBounds() const override { return {0, 0, 390, 220}; }
    bool bannerControlsShowing() const override { return controlsShowing; }

    NPlayerType kind = NPlayerType::liveTv;
    bool controlsShowing = false;
};

// Over the live kinds the banner goes into the player, hidden until it is due; shown, it sits at
// the bottom centre (higher with the controls); a close tap hides it. Without banner settings no
// cycle starts. Other kinds never place it.
TEST_F(NPlayerPartsTest, TheBannerShowsOnlyOverLiveKindsUntilItIsClosed) {
    for (const auto kind : {NPlayerType::liveTv, NPlayerType::liveEvent, NPlayerType::vod}) {
        SCOPED_TRACE(std::string(rawValue(kind)));
        const bool live = kind != NPlayerType::vod;
        FakeBannerHost host;
        host.kind = kind;
        NPlayerBanner banner(host);
        auto page = std::make_shared<platform::UIView>(platform::CGRect{0, 0, 390, 220});
        banner.install(*page, {}, {});
        const auto& o = banner.outlets();
        EXPECT_EQ(o.adsBannerView->superview() == page.get(), live);
        EXPECT_FALSE(banner.isShown());
        EXPECT_TRUE(o.adsBannerView->isHidden());
        if (!live) {
            continue;
        }
        banner.loadBanner(30); // no link: no request, no timer
        loop().advance(60);
        EXPECT_FALSE(banner.isShown());

        banner.setBannerHidden(false);
        EXPECT_TRUE(banner.isShown());
        EXPECT_FALSE(o.adsBannerView->isHidden());
        EXPECT_FALSE(o.adsBannerButtonView->isHidden());
        ASSERT_EQ(o.adsBannerView->subviews().size(), 1u);
        EXPECT_EQ(o.adsBannerView->subviews()[0], o.adsBannerPotraitContentView);
        EXPECT_EQ(o.adsBannerView->frame(), (platform::CGRect{35, 166, 320, 50}));
        host.controlsShowing = true;
        banner.layoutBanner();
        EXPECT_EQ(o.adsBannerView->frame().origin.y, 114);

        tapOf(*o.adsBannerButtonView).simulateTap();
        EXPECT_FALSE(banner.isShown());
        EXPECT_TRUE(o.adsBannerView->isHidden());
        EXPECT_TRUE(o.adsBannerButtonView->isHidden());
    }
}

} // namespace
} // namespace orvo::testing
