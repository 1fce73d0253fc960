#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIButton.hpp"

namespace orvo {

class VideoCellHost;

// The action part of a short-video cell: the author's photo, follow, like, comment, share and
// vote, each logged and handed to the feed (like, follow and vote need a stored profile, else the
// sign-in prompt over the feed). It holds its cell weakly.
class VideoCellActions : public virtual platform::Object {
public:
    explicit VideoCellActions(VideoCellHost* cell);

    void profileTapped();
    void followTapped(platform::UIButton& sender);
    void likeTapped(platform::UIButton& sender);
    void commentTapped();
    void shareTapped();
    void voteTapped();

private:
    platform::WeakRef<VideoCellHost> cell_;
};

} // namespace orvo
