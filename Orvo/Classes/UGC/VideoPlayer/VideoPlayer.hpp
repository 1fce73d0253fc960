#pragma once

#include "Classes/UGC/VideoPlayer/VideoPlayerInput.hpp"
#include "Classes/UGC/VideoPlayer/VideoPlayerOutlets.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// A video inside a page: the video area, a play button that a tap on the area shows or hides,
// and a full-screen button that opens the system player. Its content comes from the interface
// file "VideoPlayer". The host opens it with what it plays (`open`) and observes the item's
// "status" with `itemContext()`; a ready item sizes the video area to the video.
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

    // The host opens the video with what it plays (replacing what it was opened with before).
    void open(VideoPlayerInput input) { opened_ = std::move(input); }
    const VideoPlayerInput& opened() const { return opened_; }
    // The address a host's observer of the item's "status" passes as its context.
    const void* itemContext() const { return &playerItemContext_; }
    // The asset keys to load before playing.
    const std::vector<std::string>& requiredAssetKeys() const { return requiredAssetKeys_; }

    // Registers the interface file "VideoPlayer" (once).
    static void registerNib();

private:
    VideoPlayerOutlets outlets_;
    VideoPlayerInput opened_;
    int playerItemContext_ = 0;
    std::vector<std::string> requiredAssetKeys_{"playable", "hasProtectedContent"};
};

} // namespace orvo
