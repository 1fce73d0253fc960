/*
 * Checks the wrapper around the platform player, which turns an accepted item into a loaded stream
 * and tracks playback in an observable state, and a second player that passes stream trouble on to
 * a delegate. Items go in through currentItem or playOrToggle; the result shows in the state and
 * in the platform player's item. Loading takes time, so tests run the loop until the state or the
 * buffer is where they need it. Pointers to items are compared to tell a reload from a reuse.
 */
#include "RadioFixture.hpp"

#include "Core/Player/Radio/RadioAvPlayer.hpp"
#include "Core/Player/Radio/StreamPlayer.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvo::test {
namespace {

using RadioAvPlayerTest = RadioFixture;

TEST_F(RadioAvPlayerTest, LoadsAnItemAndItsReadinessStartsPlayback) {
    RadioAvPlayer wrapper;
    std::vector<RxPlayerState> states;
    kits::rx::DisposeBag bag;
    // Subscribing delivers the present value at once, so Unknown is recorded before anything is
    // loaded.
    wrapper.state.subscribe([&](const RxPlayerState& s) { states.push_back(s); }).disposed(bag);
    EXPECT_EQ(states, (std::vector<RxPlayerState>{RxPlayerState::Unknown}));

    wrapper.currentItem.accept(radioItem(1, radioEpisodeStream(3)));
    ASSERT_TRUE(wrapper.player->currentItem());
    EXPECT_EQ(wrapper.player->currentItem()->url().absoluteString(), radioEpisodeStream(3));
    // No play call is made: the wrapper starts by itself once the item is ready.
    ASSERT_TRUE(loop().runUntil([&] { return wrapper.state.value() == RxPlayerState::Playing; },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(wrapper.player->rate(), 1.0);

    // An item without a usable address leaves the loaded stream alone.
    for (auto bad :
         {radioItem(2, std::nullopt), radioItem(3, std::string("")), radioItem(4, std::string("::"))}) {
        // The three items have no address, an empty one and one that cannot be used. None of them
        // may unload what is playing.
        wrapper.currentItem.accept(bad);
        EXPECT_EQ(wrapper.player->currentItem()->url().absoluteString(), radioEpisodeStream(3));
    }
}

TEST_F(RadioAvPlayerTest, PlayOrToggleLoadsTogglesOrReloads) {
    RadioAvPlayer wrapper;
    const auto first = radioItem(1, radioEpisodeStream(3, "first"));
    const auto second = radioItem(2, radioEpisodeStream(3, "second"));

    wrapper.playOrToggle(first); // nothing loaded: loads
    ASSERT_TRUE(wrapper.player->currentItem());
    ASSERT_TRUE(loop().runUntil([&] { return wrapper.player->currentItem()->isPlaybackLikelyToKeepUp(); },
                                support::kWaitTimeoutSeconds));
    // Readiness moves the state to Playing by itself, so that has to be over before the cases
    // below force states of their own.
    ASSERT_TRUE(loop().runUntil([&] { return wrapper.state.value() == RxPlayerState::Playing; },
                                support::kWaitTimeoutSeconds));
    const auto* loaded = wrapper.player->currentItem().get();

    struct Case {
        RxPlayerState before;
        RxPlayerState after;
    };
    // Only Playing and Paused swap. From Unknown there is nothing to toggle, and the state stays
    // as it is.
    for (const Case& c : {Case{RxPlayerState::Playing, RxPlayerState::Paused},
                          Case{RxPlayerState::Paused, RxPlayerState::Playing},
                          Case{RxPlayerState::Unknown, RxPlayerState::Unknown}}) {
        wrapper.state.accept(c.before);
        wrapper.playOrToggle(first);
        EXPECT_EQ(wrapper.state.value(), c.after);
        EXPECT_EQ(wrapper.player->currentItem().get(), loaded)
            << "the same stream keeping up is not reloaded";
    }

    wrapper.playOrToggle(radioItem(9, std::nullopt));
    EXPECT_EQ(wrapper.player->currentItem().get(), loaded);

    // The caller says which address is loaded; it differs from the second item's, so this loads
    // and does not toggle.
    wrapper.playOrToggleWithLoadedURL(radioEpisodeStream(3, "first"), second); // another stream: loads it
    EXPECT_EQ(wrapper.player->currentItem()->url().absoluteString(), radioEpisodeStream(3, "second"));

    // The same stream still buffering is loaded afresh.
    const auto* buffering = wrapper.player->currentItem().get();
    // The loop has not run since the load, so nothing has arrived yet.
    ASSERT_FALSE(buffering->isPlaybackLikelyToKeepUp());
    wrapper.playOrToggle(second);
    // The address stays the same, so only the item's identity can show the reload.
    EXPECT_NE(wrapper.player->currentItem().get(), buffering);
    EXPECT_EQ(wrapper.player->currentItem()->url().absoluteString(), radioEpisodeStream(3, "second"));
}

TEST_F(RadioAvPlayerTest, AFailedStateIsAnnouncedToTheApp) {
    int announced = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        RadioAvPlayer::failedNotification, [&](const platform::Notification& n) {
            // The notification carries no details; a receiver learns only that some radio player
            // failed.
            EXPECT_FALSE(n.userInfo.has_value());
            ++announced;
        });
    {
        RadioAvPlayer wrapper;
        wrapper.state.accept(RxPlayerState::Failed);
        // Repeating the same state is not folded into one: each accepted Failed is announced,
        // which gives the total of 2. The wrapper is destroyed before the count is read, so its
        // end adds none.
        wrapper.state.accept(RxPlayerState::Failed);
    }
    EXPECT_EQ(announced, 2);
}

// Counts the two kinds of trouble apart, because a new error log entry is reported as a stall and
// not as a failure.
class Listener : public StreamPlayerDelegate {
public:
    int failed = 0;
    int stalled = 0;
    void streamPlayerDidFail() override { ++failed; }
    void streamPlayerDidStall() override { ++stalled; }
};

TEST_F(RadioAvPlayerTest, StreamPlayerTellsItsDelegateOfAnyItemsTrouble) {
    auto listener = std::make_shared<Listener>();
    StreamPlayer streamPlayer;
    streamPlayer.delegate = listener.get();
    auto& center = platform::NotificationCenter::defaultCenter();
    // None of these posts names an item and the player has none loaded, yet the delegate is told
    // each time.
    center.post(platform::AVPlayerItem::failedToPlayToEndTimeNotification);
    center.post(platform::AVPlayerItem::newErrorLogEntryNotification);
    center.post(platform::AVPlayerItem::playbackStalledNotification, platform::UserInfo{});
    EXPECT_EQ(listener->failed, 1);
    // The log entry and the stall make two. The stall comes with empty user info and the log entry
    // with none, and both are accepted.
    EXPECT_EQ(listener->stalled, 2);
    // A notification without user info has no error to describe, so the given text is returned
    // unchanged.
    EXPECT_EQ(StreamPlayer::errorLine({"x", std::nullopt}, "No error description for itemPlaybackStalled"),
              "No error description for itemPlaybackStalled");
    listener.reset();
    center.post(platform::AVPlayerItem::playbackStalledNotification); // a gone delegate is skipped
}

} // namespace
} // namespace orvo::test
