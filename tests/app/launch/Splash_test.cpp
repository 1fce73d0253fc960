/*
 * Checks that a splash screen hands over when its own video ends and at no other player's end.
 * view() has to come first, because it starts the observing. The player lives in a static slot
 * rather than in the screen, so the fixture empties it after each test to keep one test's video
 * out of the next.
 */
#include "App/Splash/SplashViewController.hpp"

#include "platform/foundation/URL.hpp"
#include "platform/media/AVPlayer.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A splash screen whose video and hand-over are observed instead of run.
class ObservedSplash : public orvo::SplashViewController {
public:
    void playSplashVideo() override {
        player() = std::make_shared<platform::AVPlayer>(*platform::URL::parse("file:///splash.mp4"));
        player()->play();
    }
    void finishSplash() override { ++handOvers; }

    int handOvers = 0;
};

class SplashTest : public ::testing::Test {
protected:
    void TearDown() override { orvo::SplashViewController::player().reset(); }
};

TEST_F(SplashTest, OnlyTheEndOfItsOwnVideoHandsOver) {
    auto splash = std::make_shared<ObservedSplash>();
    splash->view(); // starts observing the end of playback
    splash->playSplashVideo();

    platform::AVPlayer other(*platform::URL::parse("file:///trailer.mp4"));
    other.simulatePlayToEnd();
    EXPECT_EQ(splash->handOvers, 0) << "another player's end is not the splash's";

    orvo::SplashViewController::player()->simulatePlayToEnd();
    EXPECT_EQ(splash->handOvers, 1);
}

TEST_F(SplashTest, AnEndBeforeAnyVideoPlaysIsIgnored) {
    auto splash = std::make_shared<ObservedSplash>();
    splash->view();
    // player() is still empty here, and an empty slot must not pass for the player that ended.
    platform::AVPlayer other(*platform::URL::parse("file:///trailer.mp4"));
    other.simulatePlayToEnd();
    EXPECT_EQ(splash->handOvers, 0);
}

} // namespace
