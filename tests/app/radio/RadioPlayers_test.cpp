// The mini bar and the full player over the shared stream manager: what they show of each report,
// the lock screen's information and commands, the buttons, the slider's seek and closing, and
// how both answer an audio ad that reports to them.
#include "../web/WebPageFixture.hpp"
#include "RadioFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"
#include "platform/media/IMAAdsLoader.hpp"
#include "platform/media/IMAAdsManager.hpp"
#include "platform/media/MPNowPlayingInfoCenter.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"
#include "platform/uikit/UIActivityViewController.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace orvo::test {
namespace {

// A page that hosts the bar, as the radio page does.
class Host : public platform::UIViewController, public MiniRadioPlayerViewControllerDelegate {
public:
    int finished = 0;
    // The page lends the bar its own navigation controller, the stack on which openFullPlayer
    // later finds the full player.
    platform::UINavigationController* hostNavigationController() override { return navigationController(); }
    void radioPlayerDidFinish() override { ++finished; }
};

// Puts a real bar into a hosting page on the navigation stack. Bar and manager meet through the
// shared manager, so a test can act on either one and read the effect on the other.
class RadioPlayersTest : public WebPageFixture {
protected:
    void SetUp() override {
        // The base comes first because it provides the navigation controller that the host is
        // pushed on.
        WebPageFixture::SetUp();
        host = std::make_shared<Host>();
        navigation->pushViewController(host, false);
        bar = ModuleBuilder::createMiniRadioPlayerModule();
        bar->delegate = host.get();
        // This is the order UIKit expects for a child controller: add the child, add its view,
        // then tell it that it has moved.
        host->addChild(bar);
        host->view()->addSubview(bar->view());
        bar->didMove(host.get());
    }
    void TearDown() override {
        // The host is the bar's delegate, so the bar is let go before it, and both before the base
        // takes the screen down.
        bar.reset();
        host.reset();
        WebPageFixture::TearDown();
    }
    RadioAvPlayerManager& manager() { return RadioAvPlayerManager::shared(); }
    static platform::MPNowPlayingInfo nowPlaying() {
        // When nothing has been published this gives an empty record, so a test can look keys up
        // without checking first.
        return platform::MPNowPlayingInfoCenter::defaultCenter().nowPlayingInfo().value_or(
            platform::MPNowPlayingInfo{});
    }
    // Runs until the current item has loaded its length.
    bool waitForDuration() {
        return loop().runUntil(
            [&] {
                const auto& item = manager().player->player->currentItem();
                // Both conditions are awaited: the length, because times are compared with it, and
                // the buffer, so that playback can run.
                return item && item->asset().duration().isNumeric() && item->isPlaybackLikelyToKeepUp();
            },
            support::kWaitTimeoutSeconds);
    }
    // Opens the full player as a user does, by tapping the bar, and takes whatever is then on top
    // of the navigation stack.
    std::shared_ptr<RadioPlayerViewController> openFullPlayer() {
        bar->btnPlayer->sendActions(platform::touchUpInside);
        auto full =
            std::dynamic_pointer_cast<RadioPlayerViewController>(navigation->viewControllers().back());
        // An ASSERT cannot be used in a function that returns a value, so this only records the
        // failure; callers assert on the returned pointer before they use it.
        EXPECT_TRUE(full);
        if (full) {
            full->loadViewIfNeeded();
            // The view is loaded and its appearance announced by hand, so the screen is set up
            // without waiting for a transition.
            full->viewWillAppear(false);
        }
        return full;
    }

    std::shared_ptr<Host> host;
    std::shared_ptr<MiniRadioPlayerViewController> bar;
};

TEST_F(RadioPlayersTest, TheBarStartsTheRequestedItemOrSaysThereIsNone) {
    struct Case {
        std::vector<RadioPlayerEntityModel> list;
        std::optional<std::int64_t> audioId;
        // Empty both when nothing starts and when the started item has no id; the loop tells the
        // two apart by the case's index.
        std::optional<std::int64_t> started;
    };
    auto noIdFlagged = radioItem(std::nullopt, radioEpisodeStream(2, "noid"), "podcast", true);
    auto twoFlagged = threeEpisodes();
    // With the second and third items both flagged, the second has to win.
    twoFlagged[2].isPlayingFirst = true;
    const std::vector<Case> cases = {
        {threeEpisodes(), 2, 2},
        {twoFlagged, std::nullopt, 2},
        {{radioItem(4, radioEpisodeStream(2, "four")), noIdFlagged}, std::nullopt, std::nullopt},
        {threeEpisodes(), 42, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The manager outlives each case, so it is emptied first; a list found in it afterwards
        // was put there by this case.
        manager().reset();
        if (navigation->presentedViewController()) {
            // Removes the alert of an earlier case, which would otherwise be taken for a new one.
            navigation->dismiss(false);
        }
        const auto& c = cases[i];
        bar->loadAudioList(c.list, c.audioId);
        // Case 2 is the flagged item without an id: it does start, though it has no id to compare.
        const bool startsSomething = c.started || (i == 2);
        // The list reaches the manager only when there is something to start; otherwise the
        // manager stays empty and the alert appears.
        EXPECT_EQ(!manager().listRadio.empty(), startsSomething);
        auto alert =
            std::dynamic_pointer_cast<platform::UIAlertController>(navigation->presentedViewController());
        EXPECT_EQ(alert != nullptr, !startsSomething);
        if (alert) {
            EXPECT_EQ(alert->message(), "Failed get data playing podcast");
            EXPECT_FALSE(alert->title().has_value());
        }
        if (c.started) {
            EXPECT_EQ(manager().currentPlayModel->audioId, c.started);
        }
    }
    // A flagged item without an id starts and is shown.
    EXPECT_FALSE(manager().currentPlayModel->audioId.has_value());
    EXPECT_EQ(bar->playerTitleLabel->text(), "Item -");
}

TEST_F(RadioPlayersTest, ReportsSetTheButtonsAndTheLockScreen) {
    // The second item is flagged, but id 1 is asked for, so the walk starts at the first item with
    // nothing before it.
    bar->loadAudioList(threeEpisodes(), 1);
    ASSERT_TRUE(waitForDuration());
    struct Case {
        const char* step;
        bool previous;
        bool next;
    };
    for (const Case& c : {Case{"first", false, true}, Case{"next", true, true}, Case{"next", true, false}}) {
        SCOPED_TRACE(c.step);
        if (std::string(c.step) == "next") {
            bar->btnNext->sendActions(platform::touchUpInside);
        }
        // The report is sent by hand, so the buttons can be checked without waiting for the
        // observer's next second.
        manager().notifyPlayerChanged();
        EXPECT_EQ(bar->btnPrevious->isEnabled(), c.previous);
        EXPECT_EQ(bar->btnNext->isEnabled(), c.next);
        auto& commands = platform::MPRemoteCommandCenter::shared();
        // The lock screen's commands have to match the bar's buttons at each position: the first
        // item has no previous, the middle one has both and the last has no next.
        EXPECT_EQ(commands.previousTrackCommand.isEnabled(), c.previous);
        EXPECT_EQ(commands.nextTrackCommand.isEnabled(), c.next);
    }
    // Play/pause: the icon and the published rate follow at once.
    bar->btnPlayPause->sendActions(platform::touchUpInside);
    EXPECT_FALSE(manager().isPlay);
    EXPECT_EQ(bar->btnPlayPause->currentImage()->name(), "ic_play_video");
    // No report is sent between the tap and this check, so the tap itself has to publish the rate.
    // It is stored as a 64-bit integer, and reading it as another type would throw.
    EXPECT_EQ(std::get<std::int64_t>(nowPlaying().at(platform::MPNowPlayingInfoPropertyPlaybackRate)), 0);
    bar->btnPlayPause->sendActions(platform::touchUpInside);
    EXPECT_EQ(bar->btnPlayPause->currentImage()->name(), "ic_pause");

    // An episode is published with its times; a live stream as live without them.
    ASSERT_TRUE(waitForDuration());
    manager().notifyPlayerChanged();
    auto info = nowPlaying();
    EXPECT_FALSE(std::get<bool>(info.at(platform::MPNowPlayingInfoPropertyIsLiveStream)));
    // Three segments of ten seconds make 30 seconds.
    EXPECT_EQ(std::get<double>(info.at(platform::MPMediaItemPropertyPlaybackDuration)), 30.0);
    // Only its presence is checked, since the elapsed time moves on while the episode plays.
    EXPECT_TRUE(info.count(platform::MPNowPlayingInfoPropertyElapsedPlaybackTime));
    EXPECT_EQ(std::get<std::string>(info.at(platform::MPMediaItemPropertyTitle)), "Item 3");
    EXPECT_TRUE(info.count(platform::MPMediaItemPropertyArtwork));

    // This item has no audio type at all, which is read as live.
    auto live = radioItem(30, kRadioLiveStream, std::nullopt, true);
    live.title.reset();
    bar->loadAudioList({live}, std::nullopt);
    manager().notifyPlayerChanged();
    info = nowPlaying();
    EXPECT_TRUE(std::get<bool>(info.at(platform::MPNowPlayingInfoPropertyIsLiveStream)));
    EXPECT_FALSE(info.count(platform::MPNowPlayingInfoPropertyElapsedPlaybackTime));
    EXPECT_FALSE(info.count(platform::MPMediaItemPropertyPlaybackDuration));
    // A missing title is shown as a single space, not as an empty text.
    EXPECT_EQ(bar->playerTitleLabel->text(), " ");
    // The only item in a list has no neighbours, so both buttons go off.
    EXPECT_FALSE(bar->btnPrevious->isEnabled());
    EXPECT_FALSE(bar->btnNext->isEnabled());
}

TEST_F(RadioPlayersTest, TheFullPlayerShowsAnEpisodesTimesAndSeeksOnRelease) {
    // A 65-minute episode.
    bar->loadAudioList({radioItem(1, radioEpisodeStream(390, "long"), "podcast", true)}, std::nullopt);
    // The length has to be known before the player opens, as its label and the slider's range are
    // checked straight away.
    ASSERT_TRUE(waitForDuration());
    auto full = openFullPlayer();
    ASSERT_TRUE(full);
    // A slider that is not continuous reports its value on release and not at each move, so one
    // drag leads to one seek.
    EXPECT_FALSE(full->progressSlider->isContinuous());
    EXPECT_FALSE(full->progressSlider->isHidden());
    EXPECT_EQ(full->durationTimeLabel->text(), "1:05:00");
    // 390 segments of ten seconds are 3900 s, which is the slider's range and reads "1:05:00" on
    // the label.
    EXPECT_EQ(full->progressSlider->maximumValue(), 3900.0f);
    EXPECT_TRUE(manager().hasTimeObserver());

    using Phase = platform::UISlider::TouchPhase;
    full->progressSlider->simulateTouch(Phase::began, 0);
    EXPECT_FALSE(manager().hasTimeObserver()) << "no report moves the thumb while it is dragged";
    full->progressSlider->simulateTouch(Phase::moved, 3900);
    // The elapsed label counts minutes past the hour: 3900 s is "65:00" here, while the length of
    // the same episode reads "1:05:00".
    EXPECT_EQ(full->currentTimeLabel->text(), "65:00");
    full->progressSlider->simulateTouch(Phase::ended, 1234.5678f);
    // The observer comes back only when the seek has finished, so the loop has to run first.
    // Bringing it back earlier could let a report of the old position pull the thumb back.
    ASSERT_TRUE(loop().runUntil([&] { return manager().hasTimeObserver(); }, support::kWaitTimeoutSeconds))
        << "reports resume after the seek";
    // The slider's value is a float, exact to about 0.0001 s at this size, so a margin of 2 ms is
    // ample for it.
    EXPECT_NEAR(manager().player->player->currentTime().seconds(), 1234.567, 0.002);
    // The fraction is dropped: 61.9 s is one minute and one second.
    EXPECT_EQ(RadioPlayerViewController::elapsedText(61.9), "01:01");
}

TEST_F(RadioPlayersTest, TheFullPlayerHidesTimesForLiveSharesTheLinkAndClosesCleanly) {
    auto live = radioItem(5, kRadioLiveStream, "radio", true);
    live.shareURL = "https://fenno-staging.orvo.example/radio/fenno-fm";
    bar->loadAudioList({live, radioItem(6, radioEpisodeStream(2, "six"))}, std::nullopt);
    auto full = openFullPlayer();
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->progressSlider->isHidden());
    EXPECT_TRUE(full->currentTimeLabel->isHidden());
    // The live item is first, so only the way back is closed. Being live hides the times but does
    // not stop stepping to the episode after it.
    EXPECT_FALSE(full->backwardBtn->isEnabled());
    EXPECT_TRUE(full->forwardBtn->isEnabled());

    full->shareBtn->sendActions(platform::touchUpInside);
    auto sheet =
        std::dynamic_pointer_cast<platform::UIActivityViewController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->activityItems(), std::vector<std::string>{*live.shareURL});
    navigation->dismiss(false);
    // The link is read from the manager's current model at each tap, so removing it there makes
    // the next tap open nothing.
    manager().currentPlayModel->shareURL.reset();
    full->shareBtn->sendActions(platform::touchUpInside);
    EXPECT_FALSE(navigation->presentedViewController());

    // A weak pointer watches the screen without keeping it alive.
    std::weak_ptr<RadioPlayerViewController> closed = full;
    full->dismissBtn->sendActions(platform::touchUpInside);
    EXPECT_EQ(host->finished, 1);
    EXPECT_FALSE(manager().didChangePlayerRadioPlayer) << "a closed player hears no more reports";
    // The test's own reference has to go as well, and the loop gets a second to finish the
    // closing; after that nothing may still hold the screen.
    full.reset();
    loop().advance(1.0);
    EXPECT_TRUE(closed.expired());
    // The two players use separate callbacks, so clearing the full player's leaves the bar's in
    // place.
    manager().notifyPlayerChanged(); // the bar still hears
    EXPECT_EQ(bar->playerTitleLabel->text(), "Item 5");
}

// The lines of `output` that the ad callbacks write.
std::vector<std::string> adLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the very start, so a line with
        // "ads " further in is dropped.
        if (line.rfind("ads ", 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Opens the full player over the bar, so that both are alive and listening when an ad reports to
// either one.
class RadioPlayerAdsTest : public RadioPlayersTest {
protected:
    void SetUp() override {
        RadioPlayersTest::SetUp();
        full = openFullPlayer();
        // A fatal failure here makes the framework skip the test body, so the tests can use the
        // full player without checking it.
        ASSERT_TRUE(full);
    }
    void TearDown() override {
        // The full player was opened from the bar, so it is released before the base lets the bar
        // and the host go.
        full.reset();
        RadioPlayersTest::TearDown();
    }
    RxPlayerState radioState() { return manager().player->state.value(); }
    std::vector<bool> barButtons() {
        // The order is play/pause, previous, next; the tests compare all three at once.
        return {bar->btnPlayPause->isEnabled(), bar->btnPrevious->isEnabled(), bar->btnNext->isEnabled()};
    }
    void setBarButtons(bool enabled) {
        for (const auto& button : {bar->btnPlayPause, bar->btnPrevious, bar->btnNext}) {
            button->setEnabled(enabled);
        }
    }
    // An ads manager with no ads, to hand to the callbacks.
    static std::shared_ptr<platform::IMAAdsManager> emptyAdsManager() {
        // The callbacks are called directly, so this manager is only an argument and never has to
        // play anything.
        return std::make_shared<platform::IMAAdsManager>(std::vector<platform::VASTLinearAd>{}, nullptr);
    }

    std::shared_ptr<RadioPlayerViewController> full;
};

TEST_F(RadioPlayerAdsTest, AdProgressCountsDownOnBothPlayersAndHoldsTheRadioUntilItsEnd) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double current;
        double total;
        std::optional<std::string> shown; // none: the labels stay as they were
        bool ended;
    };
    // A started second counts as a whole one left: 0.9 of 75.2 leaves 74.3 s and shows 75, and 7.4
    // of 8 leaves 0.6 s and shows 1. Seconds are neither padded nor carried into minutes, hence
    // "00:75". The end is judged apart from the label: 7.6 rounds to 8 and ends the ad while the
    // label still says 1, whereas 7.4 rounds to 7 and does not. Values that are not finite,
    // negative or far too large change nothing.
    const Case cases[] = {
        {1, 8, "ad(00:7)", false},       {0.9, 75.2, "ad(00:75)", false}, {7.4, 8, "ad(00:1)", false},
        {7.6, 8, "ad(00:1)", true}, // rounds to the total's second
        {8, 8, "ad(00:0)", true},        {nan, 8, std::nullopt, false},   {1, inf, std::nullopt, false},
        {-inf, 8, std::nullopt, false},  {-1, 8, std::nullopt, false},    {1, 1e300, std::nullopt, false},
        {nan, nan, std::nullopt, false},
    };
    auto ads = emptyAdsManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.total));
        // Each pair of times goes through both screens, because either may own the ad.
        for (const bool fromBar : {true, false}) {
            SCOPED_TRACE(fromBar ? "the bar's ad" : "the full player's ad");
            // Known texts are put back first, so that a label left alone can be told from one that
            // was written.
            bar->playerAuthorLabel->setText("Fenno");
            full->playerAuthorLabel->setText("Fenno");
            setBarButtons(false); // as the ad's start left them
            // Unknown is neither of the states an ad sets, so finding it afterwards proves that
            // the radio was not touched.
            manager().player->state.accept(RxPlayerState::Unknown);
            if (fromBar) {
                bar->adsManagerAdDidProgressToTime(*ads, c.current, c.total);
            } else {
                full->adsManagerAdDidProgressToTime(*ads, c.current, c.total);
            }
            // Each screen shows its own countdown and, through its notification, the other's.
            EXPECT_EQ(bar->playerAuthorLabel->text(), c.shown.value_or("Fenno"));
            EXPECT_EQ(full->playerAuthorLabel->text(), c.shown.value_or("Fenno"));
            // Times that cannot be used leave the radio as it was, an ad still running holds it
            // paused, and an ad at its end lets it play.
            const RxPlayerState expected = !c.shown
                                               ? RxPlayerState::Unknown
                                               : (c.ended ? RxPlayerState::Playing : RxPlayerState::Paused);
            EXPECT_EQ(radioState(), expected);
            // Both conditions matter: the full player's ad also ends and restarts the radio, but
            // the bar's buttons stay off.
            const bool enabled = fromBar && c.ended;
            EXPECT_EQ(barButtons(), std::vector<bool>(3, enabled))
                << "only the bar's own ad frees its buttons";
        }
    }
    EXPECT_TRUE(full->playBtn->isEnabled()) << "the full player keeps its buttons";
}

TEST_F(RadioPlayerAdsTest, ACountdownThatIsNotTextClearsTheOtherPlayersAuthor) {
    auto& center = platform::NotificationCenter::defaultCenter();
    bar->playerAuthorLabel->setText("Fenno");
    full->playerAuthorLabel->setText("Fenno");
    // The value is a number, not a text. The full player clears its author line and does not keep
    // the old one; the bar listens under another name and is unaffected.
    center.post("updateCountDown", platform::UserInfo{{"object", 7}});
    EXPECT_EQ(full->playerAuthorLabel->text(), "");
    EXPECT_EQ(bar->playerAuthorLabel->text(), "Fenno");
    // A post with no user info at all is treated like one whose value is not a text.
    center.post("updateCountDownMini");
    EXPECT_EQ(bar->playerAuthorLabel->text(), "");

    std::weak_ptr<RadioPlayerViewController> closed = full;
    full->dismissBtn->sendActions(platform::touchUpInside);
    full.reset();
    loop().advance(1.0);
    // If closing left the screen alive, the post below would still reach it and prove nothing
    // about a player that has gone.
    ASSERT_TRUE(closed.expired());
    // No screen is left to answer this name, so there is nothing to compare; the post only has to
    // pass without harm.
    center.post("updateCountDown", platform::UserInfo{{"object", std::string("ad(00:3)")}});
    bar->playerAuthorLabel->setText("Fenno");
    center.post("updateCountDownMini", platform::UserInfo{{"object", std::string("ad(00:3)")}});
    EXPECT_EQ(bar->playerAuthorLabel->text(), "ad(00:3)") << "the bar still listens";
}

TEST_F(RadioPlayerAdsTest, EachPlayerAnswersTheLoaderAndTheAdEventsAsItsOwn) {
    platform::IMAAdsLoader loader;
    for (const bool onBar : {true, false}) {
        SCOPED_TRACE(onBar ? "bar" : "full player");
        // The two screens have different types, so one side is cast to the interface to give both
        // sides of the choice a common type.
        platform::IMAAdsLoaderDelegate& loaderDelegate =
            onBar ? static_cast<platform::IMAAdsLoaderDelegate&>(*bar) : *full;
        platform::IMAAdsManagerDelegate& managerDelegate =
            onBar ? static_cast<platform::IMAAdsManagerDelegate&>(*bar) : *full;
        // A new manager for each screen, so the delegate found on it below was set in this round.
        auto ads = emptyAdsManager();
        setBarButtons(true);
        manager().player->state.accept(RxPlayerState::Unknown);

        // The callbacks leave their trace on standard output, so capture starts before the first
        // call and ends after the last.
        testing::internal::CaptureStdout();
        // The failure comes before the success, so a screen must still accept ads after a failed
        // load.
        loaderDelegate.adsLoaderFailedWithErrorData(loader, {});
        loaderDelegate.adsLoaderAdsLoadedWithData(loader, {ads, {}});
        const auto& kept = onBar ? bar->adsManager : full->adsManager;
        EXPECT_EQ(kept, ads);
        // The ads manager holds its delegate weakly. Both pointers are of the same interface type,
        // so they are equal only if this very screen was set.
        EXPECT_EQ(ads->delegate.lock().get(), &managerDelegate);
        managerDelegate.adsManagerDidReceiveAdError(*ads, {});
        for (const auto type : {platform::IMAAdEventType::LOADED, platform::IMAAdEventType::RESUME,
                                platform::IMAAdEventType::PAUSE, platform::IMAAdEventType::STARTED}) {
            managerDelegate.adsManagerDidReceiveAdEvent(*ads, {type, platform::imaAdEventTypeName(type), {}});
        }
        // Both screens write the same last two lines for these two requests; what they write
        // before that differs.
        managerDelegate.adsManagerDidRequestContentPause(*ads);
        managerDelegate.adsManagerDidRequestContentResume(*ads);
        const auto lines = adLines(testing::internal::GetCapturedStdout());

        if (onBar) {
            EXPECT_EQ(lines, (std::vector<std::string>{"ads start", "ads resume", "ads pause", "ads pause",
                                                       "ads resume"}));
            // The request to resume came last, yet the radio is still paused and the buttons are
            // off. In the bar the countdown's end gives them back, not this request.
            EXPECT_EQ(radioState(), RxPlayerState::Paused);
            EXPECT_EQ(barButtons(), std::vector<bool>(3, false)) << "no stepping while an ad plays";
        } else {
            EXPECT_EQ(lines, (std::vector<std::string>{"ads error", "ads init", "ads pause", "ads resume"}));
            // The full player only writes its lines: here it neither holds the radio nor touches
            // the bar's buttons.
            EXPECT_EQ(radioState(), RxPlayerState::Unknown);
            EXPECT_EQ(barButtons(), std::vector<bool>(3, true));
        }
    }
}

TEST_F(RadioPlayerAdsTest, AnAudioAdFromTheLoaderPlaysThroughTheBar) {
    bar->adsLoader = std::make_shared<platform::IMAAdsLoader>();
    // The bar has several base types, so the cast picks the one the loader reports to.
    bar->adsLoader->delegate = std::static_pointer_cast<platform::IMAAdsLoaderDelegate>(bar);
    platform::IMAAdsRequest request;
    request.adTagUrl = "https://ads.orvo.example/ads/vast/one-linear"; // one ad of 8 s
    bar->adsLoader->requestAds(request);
    // The test never starts the ad itself. A current ad therefore shows that the bar took the
    // manager from the loader and started it when the loaded event came.
    ASSERT_TRUE(loop().runUntil([&] { return bar->adsManager && bar->adsManager->currentAd(); },
                                support::kWaitTimeoutSeconds))
        << "loaded, then started on LOADED";
    EXPECT_EQ(radioState(), RxPlayerState::Paused);
    EXPECT_EQ(barButtons(), std::vector<bool>(3, false));

    // One second of the eight has passed, so seven are left on both screens, while only the bar
    // was told by the ad.
    loop().advance(1);
    EXPECT_EQ(bar->playerAuthorLabel->text(), "ad(00:7)");
    EXPECT_EQ(full->playerAuthorLabel->text(), "ad(00:7)");
    EXPECT_EQ(radioState(), RxPlayerState::Paused);
    // Seven more seconds reach the ad's full length of 8 s, which ends the hold: the radio plays
    // and the bar's buttons work again.
    loop().advance(7);
    EXPECT_EQ(bar->playerAuthorLabel->text(), "ad(00:0)");
    EXPECT_EQ(radioState(), RxPlayerState::Playing) << "the radio plays on after the ad";
    EXPECT_EQ(barButtons(), std::vector<bool>(3, true));
    EXPECT_FALSE(bar->adsManager->currentAd()) << "the break is over";
    drain(); // the ad's tracking requests
}

} // namespace
} // namespace orvo::test
