#pragma once

#include "platform/media/AVPlayer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>

namespace platform {

// The system's full-screen player: a screen that shows `player`'s video with the standard
// controls. Headless: it keeps its player and whether picture in picture is allowed.
class AVPlayerViewController : public UIViewController {
public:
    std::shared_ptr<AVPlayer> player;
    bool allowsPictureInPicturePlayback = true;
};

} // namespace platform
