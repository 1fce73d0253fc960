/*
 * Drives the shared radio manager through stepping, reports, its time observer, loss of network,
 * ended items, failures and remote commands, and checks how media times are written. A test
 * usually calls start(), which installs a list, loads one index and plays; it then calls the
 * manager or raises a platform event. The outcome is read from three places that have to agree:
 * the current model, the isPlay flag and the state of the wrapped player. Handlers for platform
 * events are registered through setupObservers, which those tests call before raising any.
 */
#include "RadioFixture.hpp"

#include "Extension/Extension+CMTime.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"
#include "platform/media/MediaError.hpp"
#include "platform/system/NetworkConditions.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::test {
namespace {

using RadioManagerTest = RadioFixture;
using platform::AVPlayerItem;

// Starting from id 2, "previous" goes to 1 and then stays on 1 still playing, while "next" goes to
// 2, to 3, and then stays on 3 and pauses. The two ends of the list therefore behave differently.
TEST_F(RadioManagerTest, StepsThroughTheListByAddressAndStopsAtItsEnd) {
    start(threeEpisodes(), 1);
    EXPECT_EQ(currentId(), 2);
    EXPECT_TRUE(manager().isPlay);
    EXPECT_EQ(manager().player->state.value(), RxPlayerState::Playing);
    EXPECT_EQ(loadedURL(), radioEpisodeStream(3, "two"));

    struct Step {
        const char* action;
        std::int64_t current;
        bool isPlay;
    };
    for (const Step& step : {Step{"previous", 1, true}, Step{"previous", 1, true}, Step{"next", 2, true},
                             Step{"next", 3, true}, Step{"next", 3, false}}) {
        std::string(step.action) == "next" ? manager().playNext() : manager().playPrevious();
        EXPECT_EQ(currentId(), step.current) << step.action;
        EXPECT_EQ(manager().isPlay, step.isPlay) << step.action;
    }
    EXPECT_EQ(manager().player->state.value(), RxPlayerState::Paused);
    // Running off the end also rewinds, so the last episode is left paused at its beginning.
    EXPECT_EQ(manager().player->player->currentTime().seconds(), 0.0);
}

TEST_F(RadioManagerTest, ACurrentItemMissingFromANewListPausesAndDuplicatesStepFromTheFirst) {
    start(threeEpisodes(), 0);
    // Only the list is swapped; the loaded item is still id 1, whose address appears nowhere in
    // the new list, so there is no position to step from.
    manager().listRadio = {radioItem(7, radioEpisodeStream(2, "seven")),
                           radioItem(8, radioEpisodeStream(2, "eight"))};
    manager().playNext();
    EXPECT_EQ(currentId(), 1) << "the new list is not started";
    EXPECT_FALSE(manager().isPlay);

    // Two elements with one address: stepping from the second steps from the first.
    auto same = radioItem(11, radioEpisodeStream(2, "same"));
    // The ids differ but the address is the same, and the address is what finds the position.
    auto twin = radioItem(12, radioEpisodeStream(2, "same"));
    // Playback starts on the twin at index 1. Its address is found at index 0 first, so next leads
    // to 0 + 1, the twin again, and id 13 is never reached this way.
    start({same, twin, radioItem(13, radioEpisodeStream(2, "after"))}, 1);
    manager().playNext();
    EXPECT_EQ(currentId(), 12);
    manager().playNext();
    EXPECT_EQ(currentId(), 12) << "the twin's position is the first's, so next is the twin again";
}

TEST_F(RadioManagerTest, ReportsTheListElementWithTheCurrentIdToBothPlayersInOrder) {
    std::vector<std::string> reports;
    manager().didChangePlayer = [&](const std::shared_ptr<platform::AVPlayer>& player,
                                    const RadioPlayerEntityModel& item) {
        // The callback is given the platform player inside the wrapper, not the wrapper itself.
        EXPECT_EQ(player, manager().player->player);
        reports.push_back("mini " + item.title.value_or(""));
    };
    manager().didChangePlayerRadioPlayer = [&](const std::shared_ptr<platform::AVPlayer>&,
                                               const RadioPlayerEntityModel& item) {
        reports.push_back("full " + item.title.value_or(""));
    };
    manager().notifyPlayerChanged(); // empty list: nothing
    EXPECT_TRUE(reports.empty());

    auto noId = radioItem(std::nullopt, radioEpisodeStream(2, "noid"));
    noId.title = "first without id";
    auto alsoNoId = radioItem(std::nullopt, radioEpisodeStream(2, "noid2"));
    // Index 2 is started, yet the report looks the item up by id. An absent id matches an absent
    // id, so the element at index 1 is found first and its title is the one reported.
    start({radioItem(5, radioEpisodeStream(2, "five")), noId, alsoNoId}, 2);
    // Drops whatever the start itself reported, leaving just the one explicit call to compare.
    reports.clear();
    manager().notifyPlayerChanged();
    EXPECT_EQ(reports, (std::vector<std::string>{"mini first without id", "full first without id"}));
}

TEST_F(RadioManagerTest, OneObserverReportsEverySecondWhilePlaying) {
    int reports = 0;
    manager().didChangePlayer = [&](const std::shared_ptr<platform::AVPlayer>&,
                                    const RadioPlayerEntityModel&) { ++reports; };
    start(threeEpisodes(), 1);
    // The stream has to arrive first, so that the three seconds below are spent playing and not
    // buffering.
    ASSERT_TRUE(waitUntilKeepingUp());
    manager().startTimeObserver();
    // A second call must not add another observer, or each second would be reported twice.
    manager().startTimeObserver();
    EXPECT_EQ(manager().player->player->timeObserverCount(), 1U);
    reports = 0;
    loop().advance(3.0);
    // One report a second gives about three in three seconds. The range allows for one more or
    // less at the edges but rules out the six that a doubled observer would give.
    EXPECT_GE(reports, 2);
    EXPECT_LE(reports, 4);
    manager().removeTimeObserver();
    EXPECT_FALSE(manager().hasTimeObserver());
    reports = 0;
    loop().advance(3.0);
    // Nothing has paused the player, so the silence comes from removing the observer alone.
    EXPECT_EQ(reports, 0);
}

TEST_F(RadioManagerTest, PlayWithoutNetworkStaysPausedAndKeepsTheStreamWhenItKeepsUp) {
    start(threeEpisodes(), 1);
    ASSERT_TRUE(waitUntilKeepingUp());
    // Kept only to compare identity: the same pointer after pausing and playing means the item was
    // not loaded again.
    const auto* loaded = manager().player->player->currentItem().get();
    manager().pause();
    manager().play();
    EXPECT_EQ(manager().player->player->currentItem().get(), loaded)
        << "a stream that keeps up is not reloaded";

    platform::NetworkConditions::current().setPath(platform::NetworkPath::offline);
    // The radio is playing at this point, so a play request without a network does more than
    // nothing: it turns isPlay off and pauses the player.
    manager().play();
    EXPECT_FALSE(manager().isPlay);
    EXPECT_EQ(manager().player->state.value(), RxPlayerState::Paused);
}

TEST_F(RadioManagerTest, AnEndedEpisodeAdvancesButALiveStreamStays) {
    manager().setupObservers();
    start(threeEpisodes(), 0);
    manager().player->player->simulatePlayToEnd();
    EXPECT_EQ(currentId(), 2);
    EXPECT_TRUE(manager().isPlay);

    // The first item's type is "radio", which marks it live. Another item follows it, so staying
    // on id 20 is a choice and not the end of the list.
    start({radioItem(20, kRadioLiveStream, "radio"), radioItem(21, radioEpisodeStream(2, "next"))}, 0);
    // Pausing first lets the isPlay check below show that the end of a live stream does not start
    // playback again.
    manager().pause();
    manager().player->player->simulatePlayToEnd();
    EXPECT_EQ(currentId(), 20);
    EXPECT_FALSE(manager().isPlay);

    // Another player's item ending leaves the radio alone.
    start(threeEpisodes(), 0);
    // The end of an item is announced to the whole app, so the manager has to check that the item
    // is its own before it moves on.
    platform::AVPlayer other(platform::URL::parse(radioEpisodeStream(2, "other")).value());
    other.simulatePlayToEnd();
    EXPECT_EQ(currentId(), 1);
}

TEST_F(RadioManagerTest, ItemFailuresPauseAndExplainAndAFailedPlayerIsReplaced) {
    // The alert needs a screen to appear on, so a key window with a root controller is set up, and
    // the alert is read back from that controller.
    auto root = std::make_shared<platform::UIViewController>();
    platform::UIWindow window;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    manager().setupObservers();
    manager().setupObservers(); // handlers register once
    // A handler registered twice would run twice for one command; the pause command's target count
    // shows that it was added once.
    EXPECT_EQ(platform::MPRemoteCommandCenter::shared().pauseCommand.targetCount(), 1U);
    start(threeEpisodes(), 1);

    struct Case {
        std::optional<std::string> error;
        std::string message;
    };
    // With an error in the notification its description becomes the message; without one a fixed
    // text is shown.
    for (const Case& c : {Case{"The stream ended early", "The stream ended early"},
                          Case{std::nullopt, "Please try again later, we are working to fix the problem"}}) {
        // The case before left the radio paused, so it is started again; otherwise isPlay would be
        // false whatever this failure did.
        manager().play();
        const AVPlayerItem* item = manager().player->player->currentItem().get();
        // The notification names the item it is about, here the one that is loaded.
        platform::UserInfo info{{AVPlayerItem::objectKey, item}};
        if (c.error) {
            platform::MediaError error;
            error.localizedDescription = *c.error;
            info.set(AVPlayerItem::errorKey, error);
        }
        platform::NotificationCenter::defaultCenter().post(AVPlayerItem::failedToPlayToEndTimeNotification,
                                                           info);
        EXPECT_FALSE(manager().isPlay);
        auto alert = std::dynamic_pointer_cast<platform::UIAlertController>(root->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "Cannot load the audio");
        EXPECT_EQ(alert->message(), c.message);
        // Clears the screen so that the next case finds its own alert and not this one.
        root->dismiss(false);
    }

    // Remote commands drive the manager.
    platform::MPRemoteCommandCenter::shared().send("play");
    EXPECT_TRUE(manager().isPlay);
    const AVPlayerItem* playing = manager().player->player->currentItem().get();
    platform::NotificationCenter::defaultCenter().post(
        AVPlayerItem::newErrorLogEntryNotification, platform::UserInfo{{AVPlayerItem::objectKey, playing}});
    // A new entry in the current item's error log is enough to pause, with no failure to play to
    // the end.
    EXPECT_FALSE(manager().isPlay);

    // A failed player is replaced silently; play loads the same item into the new one.
    const auto failed = manager().player;
    // The local copy keeps the old wrapper alive, so the comparison below is between two objects
    // that both exist.
    failed->state.accept(RxPlayerState::Failed);
    EXPECT_NE(manager().player, failed);
    // The new player starts blank, but the current model survives the swap, which is how play
    // knows what to load.
    EXPECT_EQ(manager().player->state.value(), RxPlayerState::Unknown);
    EXPECT_EQ(currentId(), 2);
    manager().play();
    EXPECT_EQ(loadedURL(), radioEpisodeStream(3, "two"));
    EXPECT_EQ(manager().player->state.value(), RxPlayerState::Playing);
}

TEST(RadioTime, FormatsMediaTimes) {
    struct Case {
        platform::CMTime time;
        std::string text;
    };
    // Below an hour the text is minutes and seconds, each with two digits; from 3600 s on, an hour
    // without padding goes in front. So 3725 s is 1 hour, 2 minutes and 5 seconds, "1:02:05".
    // Fractions are dropped, not rounded: 59.9 gives "00:59". Times that are indefinite, invalid
    // or negative read as "00:00".
    for (const Case& c :
         {Case{platform::CMTime::makeWithSeconds(59.9), "00:59"},
          Case{platform::CMTime::make(61, 1), "01:01"}, Case{platform::CMTime::make(3600, 1), "1:00:00"},
          Case{platform::CMTime::make(3725, 1), "1:02:05"}, Case{platform::CMTime::zero(), "00:00"},
          Case{platform::CMTime::make(3900, 1), "1:05:00"}, Case{platform::CMTime::indefiniteTime(), "00:00"},
          Case{platform::CMTime::invalid(), "00:00"}, Case{platform::CMTime::make(-5, 1), "00:00"}}) {
        EXPECT_EQ(formattedTime(c.time), c.text) << c.time.value;
    }
}

} // namespace
} // namespace orvo::test
