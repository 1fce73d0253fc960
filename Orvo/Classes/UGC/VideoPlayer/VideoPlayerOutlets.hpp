#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

namespace orvo {

// The video's views from its interface file (held weakly: the view tree owns them): the content,
// the video area, the play button and the full-screen button.
struct VideoPlayerOutlets {
    platform::WeakRef<platform::UIView> contentView;
    platform::WeakRef<platform::UIView> viewVideo;
    platform::WeakRef<platform::UIButton> btnPlay;
    platform::WeakRef<platform::UIButton> btnFullScreen;
};

} // namespace orvo
