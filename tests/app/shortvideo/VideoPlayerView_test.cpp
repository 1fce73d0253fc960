/*
 * Drives the video player view directly, without playing a stream. The first test sends taps and
 * full-screen presses: a tap flips the play button, while full screen is presented from the
 * delegate given to open(), with whatever player was passed along. The second feeds key-value
 * observations in by hand and watches the height constraint, which takes the layer's height once a
 * ready status arrives and both constraint and layer have been given. Since open() supplies these
 * parts, the tests call it again whenever they need a different set.
 */
#include "Classes/UGC/VideoPlayer/VideoPlayer.hpp"

#include "support/AppFixture.hpp"

#include "platform/media/AVPlayerViewController.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace orvo {
namespace {

class VideoPlayerViewTest : public support::AppFixture {};

TEST_F(VideoPlayerViewTest, TapsToggleThePlayButtonAndFullScreenNeedsAPresenter) {
    auto video = std::make_shared<VideoPlayer>(platform::CGRect{0, 0, 390, 220});
    ASSERT_NE(video->outlets().btnPlay.get(), nullptr);
    ASSERT_NE(video->outlets().contentView.get(), nullptr);
    EXPECT_EQ(video->outlets().contentView.get()->frame(), (platform::CGRect{0, 0, 390, 220}));
    // The starting state is read, not assumed: the test asks that one tap flips it and a second
    // restores it.
    const bool shown = !video->outlets().btnPlay.get()->isHidden();
    platform::UIGestureRecognizer tap;
    video->handleTapWithSender(tap);
    EXPECT_EQ(!video->outlets().btnPlay.get()->isHidden(), !shown);
    video->handleTapWithSender(tap);
    EXPECT_EQ(!video->outlets().btnPlay.get()->isHidden(), shown);

    // Without a presenting screen the full-screen button does nothing.
    video->outlets().btnFullScreen.get()->sendActions(platform::touchUpInside);

    // The host becomes the root of a visible window before it is asked to present the system
    // player.
    auto host = std::make_shared<platform::UIViewController>();
    auto window = std::make_shared<platform::UIWindow>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    video->open({.delegate = host.get()});
    video->outlets().btnFullScreen.get()->sendActions(platform::touchUpInside);
    // The host keeps the presented screen alive, so this plain pointer is good until the dismissal
    // below and is fetched again after the second press.
    auto* system = dynamic_cast<platform::AVPlayerViewController*>(host->presentedViewController().get());
    ASSERT_NE(system, nullptr) << "presented even without a player";
    EXPECT_EQ(system->player, nullptr);
    EXPECT_TRUE(system->allowsPictureInPicturePlayback);

    // Opened with a player, the system player shows that one.
    host->dismiss(false);
    const auto player = std::make_shared<platform::AVPlayer>();
    video->open({.player = player, .delegate = host.get()});
    video->outlets().btnFullScreen.get()->sendActions(platform::touchUpInside);
    system = dynamic_cast<platform::AVPlayerViewController*>(host->presentedViewController().get());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->player, player);
    window->setRootViewController(nullptr);
}

TEST_F(VideoPlayerViewTest, AReadyItemSizesTheVideoAreaOnlyWithConstraintAndLayer) {
    VideoPlayer video(platform::CGRect{0, 0, 390, 220});
    const void* context = video.itemContext();
    // Just its address matters: it stands for a context different from the view's own.
    int other = 0;
    // Another context belongs to the superclass's observers.
    EXPECT_FALSE(video.observeValueForKeyPath("status", &other, 1));
    // True means the observation was the view's own, even when there is nothing to resize.
    EXPECT_TRUE(video.observeValueForKeyPath("status", context, 1)); // neither constraint nor layer

    const auto height = video.outlets().viewVideo.get()->heightAnchor().constraint(100);
    video.open({.heightViewPlayer = height});
    video.observeValueForKeyPath("status", context, 1); // still no layer
    EXPECT_EQ(height->constant(), 100);

    auto layer = std::make_shared<platform::AVPlayerLayer>();
    // 219.375 is 390 * 9 / 16, the height of a 16:9 picture across the full width, and differs
    // from the starting 100.
    layer->setBounds(platform::CGRect{0, 0, 390, 219.375});
    video.open({.playerLayer = layer, .heightViewPlayer = height});
    // The ready case has to stay last. The cases share one constraint, and once it holds 219.375
    // the earlier rows could no longer expect 100.
    const struct {
        const char* name;
        std::string keyPath;
        std::optional<int> status;
        double height;
    } cases[] = {
        {"unknown", "status", 0, 100},   {"failed", "status", 2, 100},    {"out of range", "status", 7, 100},
        {"another key", "rate", 1, 100}, {"ready", "status", 1, 219.375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Another key path or an unusable status under the view's own context still counts as
        // handled, though the height stays as it was.
        EXPECT_TRUE(video.observeValueForKeyPath(c.keyPath, context, c.status));
        EXPECT_EQ(height->constant(), c.height);
    }
}

} // namespace
} // namespace orvo
