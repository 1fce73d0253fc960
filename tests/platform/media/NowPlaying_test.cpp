/*
 * Checks three process-wide objects that a media app talks to: the remote command centre, which
 * passes named commands to registered targets, the now playing information, and the audio session.
 * Each test reaches them through their shared accessors, so what one test sets would be seen by
 * the next. The fixture therefore resets all three after every test.
 */
#include "platform/media/AVAudioSession.hpp"
#include "platform/media/MPNowPlayingInfoCenter.hpp"
#include "platform/media/MPRemoteCommandCenter.hpp"

#include <gtest/gtest.h>

namespace {

using platform::MPRemoteCommandCenter;
using platform::MPRemoteCommandHandlerStatus;

class NowPlayingTest : public ::testing::Test {
protected:
    // Handlers registered by a test capture its local variables by reference, so they must not
    // outlive it in the shared command centre.
    void TearDown() override {
        MPRemoteCommandCenter::shared().reset();
        platform::MPNowPlayingInfoCenter::defaultCenter().reset();
        platform::AVAudioSession::sharedInstance().reset();
    }
};

TEST_F(NowPlayingTest, RemoteCommandsReachTheirTargetsWhileEnabled) {
    auto& center = MPRemoteCommandCenter::shared();
    std::vector<std::string> calls;
    center.playCommand.addTarget([&] {
        calls.push_back("play");
        return MPRemoteCommandHandlerStatus::success;
    });
    // The target's token is kept, as removeTarget needs it later. This handler answers
    // noSuchContent so that send can be seen to hand back the handler's own status.
    const auto target = center.nextTrackCommand.addTarget([&] {
        calls.push_back("next");
        return MPRemoteCommandHandlerStatus::noSuchContent;
    });

    EXPECT_EQ(center.send("play"), MPRemoteCommandHandlerStatus::success);
    EXPECT_EQ(center.send("next"), MPRemoteCommandHandlerStatus::noSuchContent);
    center.nextTrackCommand.setEnabled(false);
    EXPECT_EQ(center.send("next"), MPRemoteCommandHandlerStatus::commandFailed) << "disabled";
    EXPECT_EQ(center.send("previous"), MPRemoteCommandHandlerStatus::commandFailed) << "no target";
    // A name the centre doesn't know gives no status at all, unlike a known command that is
    // disabled or has no target, which gives commandFailed.
    EXPECT_EQ(center.send("rewind"), std::nullopt);
    // Enabled again before the removal, so the failure that follows comes from the missing target
    // and not from the disabled command.
    center.nextTrackCommand.setEnabled(true);
    center.nextTrackCommand.removeTarget(target);
    EXPECT_EQ(center.send("next"), MPRemoteCommandHandlerStatus::commandFailed);
    // One "next" only: the sends while disabled and after the removal never reached the handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "next"}));
}

TEST_F(NowPlayingTest, EveryTargetRunsEvenWhenOneRemovesAnother) {
    auto& command = MPRemoteCommandCenter::shared().pauseCommand;
    int runs = 0;
    // Declared ahead of both handlers because the first one captures it by reference; it gets its
    // real value when the second target is added.
    platform::MPRemoteCommand::Target second = 0;
    command.addTarget([&] {
        ++runs;
        command.removeTarget(second);
        return MPRemoteCommandHandlerStatus::success;
    });
    second = command.addTarget([&] {
        ++runs;
        return MPRemoteCommandHandlerStatus::success;
    });
    // The first send runs both targets although the first removes the second on the way, so runs
    // is 2. The next send finds only the first, which makes 3, and its repeated removal of the
    // same token does nothing.
    command.send();
    EXPECT_EQ(runs, 2);
    command.send();
    EXPECT_EQ(runs, 3);
}

TEST_F(NowPlayingTest, TheInformationCentreKeepsWhatWasLastSet) {
    auto& center = platform::MPNowPlayingInfoCenter::defaultCenter();
    EXPECT_FALSE(center.nowPlayingInfo().has_value());
    center.setNowPlayingInfo(
        platform::MPNowPlayingInfo{{platform::MPMediaItemPropertyTitle, std::string("Kavi FM")},
                                   {platform::MPNowPlayingInfoPropertyIsLiveStream, true},
                                   {platform::MPNowPlayingInfoPropertyPlaybackRate, std::int64_t{1}}});
    center.setNowPlayingInfo(
        platform::MPNowPlayingInfo{{platform::MPMediaItemPropertyTitle, std::string("Podcast")},
                                   {platform::MPMediaItemPropertyPlaybackDuration, 1800.0}});
    auto info = center.nowPlayingInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::get<std::string>(info->at(platform::MPMediaItemPropertyTitle)), "Podcast");
    EXPECT_EQ(info->count(platform::MPNowPlayingInfoPropertyIsLiveStream), 0u) << "replaced as a whole";
    // Each of the two sets counts as one update.
    EXPECT_EQ(center.updateCount(), 2);
}

TEST_F(NowPlayingTest, TheAudioSessionKeepsItsCategoryAndActivity) {
    auto& session = platform::AVAudioSession::sharedInstance();
    // The category before anything is set, which also relies on the reset after earlier tests.
    EXPECT_EQ(session.category(), platform::AVAudioSession::categorySoloAmbient);
    EXPECT_EQ(session.setCategory(platform::AVAudioSession::categoryPlayback), std::nullopt);
    EXPECT_EQ(session.setActive(true), std::nullopt);
    EXPECT_EQ(session.category(), platform::AVAudioSession::categoryPlayback);
    EXPECT_TRUE(session.isActive());
}

} // namespace
