/*
 * Drives the player page through its outlets and public actions, and checks what shows, what plays
 * and what the host hears. Layout tests embed a kind, configure the controls with a duration and
 * read the hidden flags; the others mostly play a demo stream first. Two ways of waiting are
 * mixed: loop().advance() moves the clock on for the hide timers, while runUntil() waits for
 * results such as a seek or a started stream. The ad-duration tests end in PlayerHelper::shared(),
 * whose delay outlives a single case and has to be reset between cases.
 */
#include "NPlayerFixture.hpp"

#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "ScreenKit/Helpers/PlayerHelper.hpp"
#include "platform/uikit/UIDevice.hpp"
#include "platform/uikit/UIImpactFeedbackGenerator.hpp"

#include "demo_service/Response.hpp"
#include "support/WaitTimeout.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Fault;
using demo_service::Response;

class NPlayerControlsTest : public NPlayerFixture {};

// A kind is made from its raw value, compared exactly; any other text makes none.
TEST(NPlayerTypeTest, AKindComesFromItsRawValueOnly) {
    // The text "other" makes no kind because NPlayerType::other has the raw value "default".
    // Letter case and a trailing space count too: "liveTv" and "vod " both fail.
    const std::pair<const char*, std::optional<NPlayerType>> cases[] = {
        {"default", NPlayerType::other},
        {"livetv", NPlayerType::liveTv},
        {"catchup", NPlayerType::catchup},
        {"liveEvent", NPlayerType::liveEvent},
        {"missedEvent", NPlayerType::missedEvent},
        {"vod", NPlayerType::vod},
        {"liveQuiz", NPlayerType::liveQuiz},
        {"storyLineUp", NPlayerType::storyLineUp},
        {"story", NPlayerType::story},
        {"zap", NPlayerType::zap},
        {"other", std::nullopt},
        {"liveTv", std::nullopt},
        {"LiveEvent", std::nullopt},
        {"vod ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [raw, kind] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(playerTypeFromRaw(raw), kind);
        if (kind) {
            // The way back must give the same text, so the two conversions cannot drift apart for
            // a listed kind.
            EXPECT_EQ(rawValue(*kind), raw);
        }
    }
}

TEST_F(NPlayerControlsTest, EachKindLaysOutItsControls) {
    const auto vod = platform::CMTime::make(3600, 1);
    const struct {
        NPlayerType kind;
        platform::CMTime duration;
        // The expected visibility per kind. A duration alone does not bring the seek bar: the quiz
        // has 3600 s and still shows no times, and the missed event with its 1 s shows none either
        // but keeps next and previous.
        bool back, fullscreen, live, times, nextPrev;
    } cases[] = {
        {NPlayerType::liveTv, platform::CMTime::indefiniteTime(), false, true, true, false, false},
        {NPlayerType::liveEvent, platform::CMTime::indefiniteTime(), true, true, true, false, false},
        {NPlayerType::catchup, vod, false, true, false, true, true},
        {NPlayerType::liveQuiz, vod, false, false, true, false, false},
        {NPlayerType::vod, vod, false, true, false, true, true},
        {NPlayerType::missedEvent, platform::CMTime::make(1, 1), false, true, false, false, true},
        {NPlayerType::other, vod, false, true, false, true, false},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.kind)));
        // Before the case: an on-demand item hid the live badge, the host hid the back button and a
        // tap shows the overlay; each case's own layout then decides what shows.
        player->embed(nullptr, {.kind = NPlayerType::vod});
        player->configureControls(vod);
        ASSERT_TRUE(player->controls().outlets().btnLive->isHidden());
        player->setBackButtonHidden(true);
        player->controls().outlets().singleTaps[0]->simulateTap();
        ASSERT_FALSE(player->controls().outlets().playerControl->isHidden());
        // The kind comes in through embed() and the duration through configureControls(); the
        // layout needs both, in this order, before the flags are read.
        player->embed(nullptr, {.kind = c.kind});
        player->configureControls(c.duration);
        // The overlay was opened by the tap above, so this shows that setting up an item closes it
        // again.
        EXPECT_TRUE(player->controls().outlets().playerControl->isHidden());
        EXPECT_EQ(!player->controls().outlets().btnBackPlayer->isHidden(), c.back);
        EXPECT_EQ(!player->controls().outlets().btnFullscreen->isHidden(), c.fullscreen);
        // The quiz is marked live in the table, yet its badge is expected to stay hidden.
        EXPECT_EQ(!player->controls().outlets().btnLive->isHidden(),
                  c.live && c.kind != NPlayerType::liveQuiz);
        EXPECT_EQ(!player->controls().outlets().progressSlider->isHidden(), c.times);
        EXPECT_EQ(!player->controls().outlets().lblTotalDuration->isHidden(), c.times);
        EXPECT_EQ(player->controls().isTimeForwardEnabled(), c.times);
        EXPECT_EQ(!player->controls().outlets().btnNext->isHidden(), c.nextPrev);
        EXPECT_EQ(!player->controls().outlets().btnPrev->isHidden(), c.nextPrev);
        // Only a kind with times has texts to compare: 3600 s reads "01:00:00", and the slider's
        // maximum is in seconds.
        if (c.times) {
            EXPECT_EQ(player->controls().outlets().lblTotalDuration->text(), "01:00:00");
            EXPECT_EQ(player->controls().outlets().progressSlider->maximumValue(), 3600);
        }
    }
    // The sub-category flag shows the back button for every kind; next and previous follow the host
    // only for the kinds that have them.
    player->embed(nullptr, {.kind = NPlayerType::liveTv, .fromSubCategory = true});
    player->configureControls(platform::CMTime::indefiniteTime());
    EXPECT_FALSE(player->controls().outlets().btnBackPlayer->isHidden());
    // The host asks for both buttons here, but a live channel has neither, so next stays hidden.
    player->showNextPrevButtons(true, true);
    EXPECT_TRUE(player->controls().outlets().btnNext->isHidden());
    player->embed(nullptr, {.kind = NPlayerType::catchup, .fromSubCategory = true});
    // The first argument is for next and the second for previous, so this hides one and shows the
    // other.
    player->showNextPrevButtons(false, true);
    EXPECT_TRUE(player->controls().outlets().btnNext->isHidden());
    EXPECT_FALSE(player->controls().outlets().btnPrev->isHidden());
}

TEST_F(NPlayerControlsTest, ATapShowsTheOverlayForFiveSeconds) {
    show();
    ASSERT_TRUE(player->controls().outlets().playerControl->isHidden());
    player->controls().outlets().singleTaps[0]->simulateTap();
    EXPECT_FALSE(player->controls().outlets().playerControl->isHidden());
    loop().advance(4);
    player->controls().outlets().singleTaps[1]->simulateTap(); // hides it, and restarts the timer
    EXPECT_TRUE(player->controls().outlets().playerControl->isHidden());
    player->controls().outlets().singleTaps[0]->simulateTap();
    // The clock stands at 4 s when the last tap shows the overlay, so it is due to hide at 9 s:
    // still there at 8.9, gone at 9.1. Had the first tap's timer survived, it would have hidden
    // the overlay at 5 s.
    loop().advance(4.9);
    EXPECT_FALSE(player->controls().outlets().playerControl->isHidden());
    loop().advance(0.2);
    EXPECT_TRUE(player->controls().outlets().playerControl->isHidden());
}

TEST_F(NPlayerControlsTest, DoubleTapsSkipTenSecondsWithinTheItem) {
    show();
    const double width = player->outlets().playerView->bounds().size.width;
    const struct {
        double from;
        bool right;
        // The two ends differ. Forward from 25 s would reach 35 s in a 30 s item, so the position
        // stays at 25; back from 4 s would reach -6 s and stops at 0 instead.
        double to;
    } cases[] = {{12, true, 22}, {25, true, 25}, {15, false, 5}, {4, false, 0}};
    ASSERT_TRUE(playUntilPlaying(streamLink(vodStream(5), 10))); // 30 s
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        player->videoPlayer()->seek(platform::CMTime::make(static_cast<std::int64_t>(c.from), 1));
        // The seek finishes later, and the skip counts from the current position, so the tap has
        // to wait for the exact start. The table holds whole seconds, so the cast above loses
        // nothing.
        ASSERT_TRUE(loop().runUntil([&] { return seconds() == c.from; }, support::kWaitTimeoutSeconds));
        // The half of the video that is tapped picks the direction: three quarters across skips
        // forward, one quarter skips back.
        player->controls().outlets().doubleTaps[0]->simulateTap({c.right ? width * 0.75 : width * 0.25, 50});
        // The hint on the tapped side appears at once, even for the tap at 25 s that moves
        // nothing.
        EXPECT_EQ(player->controls().outlets().forwardRoundView->isHidden(), !c.right);
        EXPECT_EQ(player->controls().outlets().backwardRoundView->isHidden(), c.right);
        EXPECT_TRUE(loop().runUntil([&] { return seconds() == c.to; }, support::kWaitTimeoutSeconds))
            << seconds();
        // A skip must not pause the item.
        EXPECT_EQ(player->videoPlayer()->rate(), 1);
        loop().advance(0.5);
        EXPECT_TRUE(player->controls().outlets().forwardRoundView->isHidden());
        EXPECT_TRUE(player->controls().outlets().backwardRoundView->isHidden());
    }
    // Without a seek bar (a live stream) a double tap does nothing.
    player->configureControls(platform::CMTime::indefiniteTime());
    ASSERT_FALSE(player->controls().isTimeForwardEnabled());
    player->controls().outlets().doubleTaps[0]->simulateTap({width * 0.75, 50});
    EXPECT_TRUE(player->controls().outlets().forwardRoundView->isHidden());
}

TEST_F(NPlayerControlsTest, ButtonsTellTheHostAfterTheirOwnWork) {
    struct Host : NPlayerViewControllerDelegate {
        std::vector<std::string> calls;
        void playerDidTapBack() override { calls.push_back("back"); }
        void playerDidTapFullscreen() override { calls.push_back("fullscreen"); }
        void playerDidTapNext() override { calls.push_back("next"); }
        void playerDidTapPrev() override { calls.push_back("prev"); }
    } host;
    show(NPlayerType::other, &host);
    // The impacts are recorded in static state, so earlier ones are cleared before the single
    // expected one is counted.
    platform::UIImpactFeedbackGenerator::resetRecordedImpacts();
    ASSERT_TRUE(playUntilPlaying(streamLink(vodStream())));

    // Called while the item plays, this pauses it, and it gives one medium impact.
    player->playPlayer();
    EXPECT_EQ(player->videoPlayer()->rate(), 0);
    EXPECT_EQ(platform::UIImpactFeedbackGenerator::recordedImpacts(),
              std::vector<platform::UIImpactFeedbackStyle>{platform::UIImpactFeedbackStyle::medium});
    player->fullScreenButtonTapped();
    EXPECT_EQ(platform::UIDevice::current().orientation(), platform::UIDeviceOrientation::landscapeLeft);
    player->playerNextButtonTapped();
    player->playerPrevButtonTapped();
    // Back does its own work as well as telling the host: it turns the device to portrait and
    // drops the item, which ends the session.
    player->backPlayerAction();
    EXPECT_EQ(platform::UIDevice::current().orientation(), platform::UIDeviceOrientation::portrait);
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
    // The pause is missing from the list because the delegate has no callback for it.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fullscreen", "next", "prev", "back"}));

    // Without a host the back button still ends the session.
    player->embed(nullptr, {});
    ASSERT_TRUE(playUntilPlaying(streamLink(vodStream())));
    player->backPlayerAction();
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
}

// The overlay's and the ad layer's back buttons reach the host through the page; a host that lets
// the player go in its answer frees the page and its parts in the middle of the tap, and the parts'
// pending timers then find nobody to hide.
TEST_F(NPlayerControlsTest, AHostMayLetThePlayerGoWhenItsBackButtonIsTapped) {
    struct Host : NPlayerViewControllerDelegate {
        // Points at the fixture's own shared_ptr. Resetting a copy would leave the page alive and
        // the test would prove nothing.
        std::shared_ptr<NPlayerViewController>* held = nullptr;
        std::shared_ptr<platform::UIWindow>* shown = nullptr;
        int backs = 0;
        // Both references have to go: the window's through its root controller and the fixture's
        // through held. The page is then destroyed while its button is still delivering the tap.
        void playerDidTapBack() override {
            ++backs;
            (*shown)->setRootViewController(nullptr);
            held->reset();
        }
        void playerDidTapFullscreen() override {}
        void playerDidTapNext() override {}
        void playerDidTapPrev() override {}
    };
    for (const bool adButton : {false, true}) {
        SCOPED_TRACE(adButton ? "the ad's back button" : "the overlay's back button");
        // The previous round released its player, so each round builds a new one.
        player = ModuleBuilder::createNPlayerModule();
        Host host;
        host.held = &player;
        host.shown = &window;
        show(NPlayerType::other, &host);
        // Timers of both parts are pending when the page goes.
        player->controls().outlets().singleTaps[0]->simulateTap();
        player->adControls().showTapLayers();
        // The overlay's recognizer is just an argument here; the call shows the ad buttons and
        // starts their hide timer.
        player->adControls().handleGestureAdsPlayerControl(*player->controls().outlets().singleTaps[0]);
        // A weak reference watches the page without keeping it alive.
        const std::weak_ptr<NPlayerViewController> page = player;
        // The button outlives the page only through this test's hold on it.
        const auto button = adButton ? player->adControls().outlets().adsBackButton
                                     : player->controls().outlets().btnBackPlayer;
        button->sendActions(platform::touchUpInside);
        EXPECT_EQ(host.backs, 1);
        // Checked before the loop runs again, so the page must have gone during the tap itself,
        // with no queued work still holding it.
        EXPECT_TRUE(page.expired());
        // Six seconds pass both the overlay's five-second timer and the ad buttons' three-second
        // one, so either would fire now if it were still pending.
        loop().advance(6);
        drain();
    }
}

// Turning the device: the window rises above the status bar in landscape and the fullscreen icon
// follows; back in portrait both return.
TEST_F(NPlayerControlsTest, TurningTheDeviceMovesTheWindowAndTheFullscreenIcon) {
    show(NPlayerType::vod);
    ASSERT_TRUE(playUntilPlaying(streamLink(vodStream())));
    EXPECT_FALSE(player->controls().outlets().settingImage->isHidden())
        << "the settings entry shows with the item";
    // Reads the button's image anew on each call, so one lambda serves before and after a turn.
    const auto icon = [&] {
        return player->controls().outlets().btnFullscreen->image(platform::normal)->name();
    };

    player->fullScreenButtonTapped();
    EXPECT_EQ(window->windowLevel(), platform::UIWindow::levelStatusBar);
    EXPECT_EQ(icon(), "ic_fullscreen_exit");
    player->fullScreenButtonTapped();
    EXPECT_EQ(window->windowLevel(), platform::UIWindow::levelNormal);
    EXPECT_EQ(icon(), "ic_fullscreen");

    // A player that has left the screen no longer follows the device.
    window->setRootViewController(nullptr);
    lockOrientation(platform::orientationLandscape, platform::UIDeviceOrientation::landscapeLeft);
    EXPECT_EQ(icon(), "ic_fullscreen");
}

// The ad durations: the first "reload" entry sets the banner delay, only from an answer of code 0.
TEST_F(NPlayerControlsTest, AdDurationAnswersSetTheBannerDelay) {
    // The accepted status, joined into the bodies below so that a row differs in its data alone.
    const std::string ok = R"("status":{"code":0,"message_client":"","message_server":""})";
    const struct {
        const char* name;
        Response answer;
        // The delay in seconds, from durations in milliseconds: 45000 gives 45 and 1500 gives 1.5.
        // A 600 means the answer was refused and the old value kept, while 0 means it was accepted
        // without a usable reload duration. Code 1 by itself is accepted, but an entry with code 3
        // spoils the whole answer. The HTTP status does not decide: a 500 whose body decodes still
        // sets 7.
        double delay;
    } cases[] = {
        {"refresh then reload",
         Response::jsonText(
             R"({"data":[{"id":1,"code":1,"duration":30000},{"id":2,"code":2,"duration":45000}],)" + ok +
             "}"),
         45},
        {"the first reload wins",
         Response::jsonText(R"({"data":[{"code":2,"duration":20000},{"code":2,"duration":90000}],)" + ok +
                            "}"),
         20},
        {"fractions kept", Response::jsonText(R"({"data":[{"code":2,"duration":1500}],)" + ok + "}"), 1.5},
        {"a reload without duration", Response::jsonText(R"({"data":[{"code":2}],)" + ok + "}"), 0},
        {"no reload entry", Response::jsonText(R"({"data":[{"code":1,"duration":3000}],)" + ok + "}"), 0},
        {"an HTTP error that decodes",
         Response::jsonText(R"({"data":[{"code":2,"duration":7000}],)" + ok + "}", 500), 7},
        {"an error code", Response::statusBlock(200, 5, "No", ""), 600},
        {"no status", Response::jsonText(R"({"data":[{"code":2,"duration":7000}]})"), 600},
        {"a code outside the two", Response::jsonText(R"({"data":[{"code":3}],)" + ok + "}"), 600},
        {"an HTML error page", Response::text("<html>down</html>", 500, "text/html"), 600},
        {"a reset connection", Response::statusBlock(200, 0, "", "").withFault(Fault::reset), 600},
    };
    show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case; otherwise a refused answer would show the previous case's delay
        // instead of 600.
        PlayerHelper::shared().adsBannerReloadInterval = 600;
        demo().clearRoutes();
        // Without this, requests already recorded would satisfy the wait for one request below
        // before this case's own had gone out.
        demo().clearRequests();
        demo().addRoute("GET", "/api/v1/get-ads-duration", c.answer);
        player->presenter()->fetchAdsDuration();
        ASSERT_TRUE(runUntilRequests(1));
        // The wait above ends when the request has arrived, not when its answer has been handled;
        // draining lets the answer land before the delay is read.
        drain();
        EXPECT_DOUBLE_EQ(PlayerHelper::shared().adsBannerReloadInterval, c.delay);
    }
}

// An answer that arrives after the player has gone is dropped.
TEST_F(NPlayerControlsTest, AnAnswerAfterThePlayerHasGoneIsDropped) {
    demo().addRoute(
        "GET", "/api/v1/get-ads-duration",
        Response::jsonText(
            R"({"data":[{"code":2,"duration":1000}],"status":{"code":0,"message_client":"","message_server":""}})"));
    // The interactor stays alive to the end, so the request is not cut short by its owner going
    // away.
    auto interactor = std::make_shared<NPlayerInteractor>();
    {
        auto presenter = std::make_shared<NPlayerPresenter>();
        // The test's own hold on the presenter ends with this block, while the request is under
        // way. The answer then finds no presenter behind output.
        interactor->output = presenter;
        interactor->fetchAdsDuration();
    }
    ASSERT_TRUE(runUntilRequests(1));
    // The answer must have landed by now, or an unchanged delay would prove nothing.
    drain();
    // An applied answer would have turned 1000 ms into a delay of 1.
    EXPECT_EQ(PlayerHelper::shared().adsBannerReloadInterval, 600);
}

} // namespace
} // namespace orvo::testing

namespace orvo::testing {
namespace {

// A player presented on its own (a deep link) closes itself on back, having ended its session.
TEST_F(NPlayerControlsTest, APresentedPlayerWithoutHostClosesOnBack) {
    // The window is built here instead of through show(), because the player needs a controller
    // that presents it and that it can be dismissed from.
    auto root = std::make_shared<platform::UIViewController>();
    window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // The stream's address is handed over directly, so no route for a link is set up.
    player = ModuleBuilder::createNPlayerModuleWithContent(0, "Trailer", vodStream(3), "Trailer");
    player->setModalPresentationStyle(platform::UIModalPresentationStyle::fullScreen);
    root->present(player, false);
    ASSERT_TRUE(
        loop().runUntil([&] { return player->videoPlayer()->rate() > 0; }, support::kWaitTimeoutSeconds));

    player->backPlayerAction();
    // The dismissal may need turns of the loop to finish. The result of the wait is not checked
    // here; the expectation below reports a player that stayed.
    loop().runUntil([&] { return !root->presentedViewController(); }, support::kWaitTimeoutSeconds);

    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(player->videoPlayer()->currentItem(), nullptr);
}

} // namespace
} // namespace orvo::testing
