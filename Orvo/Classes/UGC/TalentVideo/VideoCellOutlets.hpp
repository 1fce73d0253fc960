/*
 * Gathers the views of one cell as weak references, so that the cell's parts can reach them
 * without owning them. VideoCellHost hands the struct out, and the parts look a view up at each
 * use and test it for null, since a view may be unconnected or already gone.
 */
#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"

namespace orvo {

// A declaration is enough for the weak reference below; code that calls the view's methods
// includes its header, as VideoCellPlayback.cpp does.
class OrvoGradient;

// The views of one short-video cell, connected by its interface file.
struct VideoCellOutlets {
    platform::WeakRef<platform::UIImageView> videoTalentImageView;
    platform::WeakRef<platform::UIImageView> usersTalentImageView;
    platform::WeakRef<platform::UILabel> videoDescriptions;
    platform::WeakRef<platform::UILabel> videoStartLabel;
    platform::WeakRef<platform::UILabel> videoEndLabel;
    platform::WeakRef<platform::UILabel> videoViewsLabel;
    platform::WeakRef<platform::UILabel> videoLikeLabel;
    platform::WeakRef<platform::UILabel> videoCommentLabel;
    platform::WeakRef<platform::UILabel> voteLabel;
    platform::WeakRef<platform::UISlider> videoProgressView;
    platform::WeakRef<OrvoGradient> videoControlView;
    platform::WeakRef<platform::UIButton> videoPlayButton;
    platform::WeakRef<platform::UIButton> videoBackwardButton;
    platform::WeakRef<platform::UIButton> videoForwardButton;
    platform::WeakRef<platform::UIButton> videoFullscreenButton;
    platform::WeakRef<platform::UIButton> videoFollowButton;
    platform::WeakRef<platform::UIButton> voteButton;
    platform::WeakRef<platform::UIButton> likeButton;
    platform::WeakRef<platform::UIActivityIndicatorView> videoLoadingView;
};

} // namespace orvo
