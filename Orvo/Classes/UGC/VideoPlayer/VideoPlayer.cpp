/*
 * Builds the embedded video view in code under a nib name and handles its taps. Both constructors
 * run commonInit, which instantiates that nib with the player as owner; during this the outlets
 * arrive through connect() and the taps are wired. What the host supplies sits in opened_ and is
 * read only when needed, so full screen and the height update do nothing until their parts are
 * there.
 */
#include "Classes/UGC/VideoPlayer/VideoPlayer.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "platform/media/AVPlayerViewController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr int kReadyToPlay = 1;

std::vector<std::shared_ptr<platform::UIView>> makeVideoPlayerViews(platform::Object* owner) {
    auto root = std::make_shared<platform::UIView>(CGRect{0, 0, 390, 220});
    root->setBackgroundColor(UIColor::black());
    auto video = nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{0, 0, 390, 220},
                               "videoPlayer.video");
    video->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    // Centred in the design size: 167 + 28 = 195 and 82 + 28 = 110, half of 390 and 220.
    auto play = nibparts::add(*root, nibparts::button("▶", UIColor::white(), UIColor::white(0, 0.5)),
                              CGRect{167, 82, 56, 56}, "videoPlayer.play");
    auto fullScreen = nibparts::add(*root, nibparts::button("⤢", UIColor::white(), std::nullopt),
                                    CGRect{346, 176, 36, 36}, "videoPlayer.fullScreen");
    // With another kind of owner the views are still built, but nothing is connected to them. The
    // outlets get plain pointers; the returned root keeps the views alive.
    if (auto* player = dynamic_cast<VideoPlayer*>(owner)) {
        player->connect({root.get(), video.get(), play.get(), fullScreen.get()});
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        tap->addTarget(player, &VideoPlayer::handleTapWithSender);
        video->addGestureRecognizer(tap);
        play->addTarget(player, &VideoPlayer::doPlayOrPauseVideo, platform::touchUpInside);
        fullScreen->addTarget(player, &VideoPlayer::doFullScreen, platform::touchUpInside);
    }
    return {root};
}

} // namespace

VideoPlayer::VideoPlayer(const CGRect& frame) : platform::UIView(frame) {
    // A virtual call in a constructor runs this class's version, so a subclass's override of
    // commonInit is not reached from here.
    commonInit();
}

VideoPlayer::VideoPlayer(const platform::NSCoder& coder) : platform::UIView(coder) {
    commonInit();
}

void VideoPlayer::registerNib() {
    if (!platform::UINib::exists("VideoPlayer")) {
        platform::UINib::registerNib("VideoPlayer", makeVideoPlayerViews);
    }
}

void VideoPlayer::commonInit() {
    registerNib();
    auto views = platform::UINib("VideoPlayer").instantiate(this);
    if (views.empty()) {
        return;
    }
    addSubview(views.front());
    std::printf("VideoPlayer bounds y %g width %g\n", bounds().origin.y, bounds().size.width);
    // Replaces the design size of 390 by 220 with the real one; the mask keeps it filling the
    // player when that is resized later.
    views.front()->setFrame(bounds());
    views.front()->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
}

void VideoPlayer::handleTapWithSender(platform::UIGestureRecognizer&) {
    if (auto* play = outlets_.btnPlay.get()) {
        play->setHidden(!play->isHidden());
    }
}

void VideoPlayer::doPlayOrPauseVideo() {}

void VideoPlayer::doFullScreen() {
    presentFullScreen();
}

void VideoPlayer::presentFullScreen() {
    auto* presenter = opened_.delegate.get();
    if (presenter == nullptr) {
        return;
    }
    auto system = std::make_shared<platform::AVPlayerViewController>();
    system->allowsPictureInPicturePlayback = true;
    // Shares the host's player instead of making a new one, so full screen continues at the same
    // position.
    system->player = opened_.player;
    presenter->present(system, true);
}

bool VideoPlayer::observeValueForKeyPath(const std::string& keyPath, const void* context,
                                         std::optional<int> newStatus) {
    // The context is the address of a member, so it differs for each instance and two players on
    // one page do not take each other's changes.
    if (context != itemContext()) {
        return false;
    }
    const auto& height = opened_.heightViewPlayer;
    const auto& layer = opened_.playerLayer;
    // An absent status never equals the ready value, so a change without one leaves the height
    // alone. The result is still true, because the observation was this player's own.
    if (keyPath == "status" && newStatus == kReadyToPlay && height && layer) {
        // The headless layer shows the video across its whole bounds: that is its video rectangle.
        height->setConstant(layer->bounds().size.height);
    }
    return true;
}

} // namespace orvo
