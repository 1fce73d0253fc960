#pragma once

namespace platform {
class UIViewController;
}

namespace orvo {

struct VideoTalentInput;

// Builds the short-video feed and pushes it, animated and hiding the bottom bar, on the navigation
// controller of `from`; nothing when `from` or its navigation controller is gone.
void pushShortVideoFeed(platform::UIViewController* from, VideoTalentInput input);

} // namespace orvo
