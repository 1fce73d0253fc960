#pragma once

#include "Classes/UGC/VideoPlayer/VideoPlayerOutlets.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/media/AVPlayerItem.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A video inside a page: the video area, a play button that a tap on the area shows or hides,
// and a full-screen button that opens the system player. Its content comes from the interface
// file "VideoPlayer". The host fills the player fields and observes the item's "status" with
// the address of `playerItemContext`; a ready item sizes the video area to the video.
class VideoPlayer : public platform::UIView {
public:
    explicit VideoPlayer(const platform::CGRect& frame = {});
    explicit VideoPlayer(const platform::NSCoder& coder);

    virtual void commonInit();
    virtual void presentFullScreen();

    void handleTapWithSender(platform::UIGestureRecognizer& sender);
    void doPlayOrPauseVideo();
    void doFullScreen();
    // A change of an observed value. Returns false for an observation of another context, which
    // belongs to the superclass's observers.
    bool observeValueForKeyPath(const std::string& keyPath, const void* context,
                                std::optional<int> newStatus);

    // The interface file hands the video its views.
    void connect(VideoPlayerOutlets outlets) { outlets_ = outlets; }
    const VideoPlayerOutlets& outlets() const { return outlets_; }

    std::shared_ptr<platform::NSLayoutConstraint> heightViewPlayer;
    platform::WeakRef<platform::UIViewController> delegate;
    std::optional<std::string> url;
    std::shared_ptr<platform::AVPlayer> player;
    std::shared_ptr<platform::AVAsset> asset;
    std::shared_ptr<platform::AVPlayerItem> playerItem;
    std::shared_ptr<platform::AVPlayerLayer> playerLayer;
    int playerItemContext = 0;
    std::vector<std::string> requiredAssetKeys{"playable", "hasProtectedContent"};

    // Registers the interface file "VideoPlayer" (once).
    static void registerNib();

private:
    VideoPlayerOutlets outlets_;
};

} // namespace orvo
