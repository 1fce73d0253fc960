#pragma once

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/media/AVPlayer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace orvo {

// A full-screen screen that plays the short splash video from the bundle and, when that video
// ends, hands over to the normal start: the root selection on later launches, the introduction
// pushed on its own navigation controller on the first. One second after the hand-over it asks
// for notification permission and runs the version check. The launch sequence does not show it.
class SplashViewController : public platform::UIViewController {
public:
    static constexpr const char* videoResource = "splashscreen_orvo.mp4";

    SplashViewController();
    ~SplashViewController() override;

    // The player of the splash video, shared by every splash screen of the process; absent until
    // one plays and replaced each time one does.
    static std::shared_ptr<platform::AVPlayer>& player();

    virtual void playSplashVideo();
    virtual void finishSplash();
    // Observer of the end of the splash video.
    void playerDidFinishPlaying(const platform::Notification& notification);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    platform::ObserverToken endObserver_;
};

} // namespace orvo
