#pragma once

#include "Classes/UI/Story/Model/IGStory.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

class StoryPreviewHeaderProtocol : public virtual platform::Object {
public:
    virtual void didTapCloseButton() = 0;
};

// The top of a story page: one progress segment per snap, the author's avatar and name, and the
// close button. Segment i is a track tagged 88 + i with its bar tagged 99 + i on top.
class IGStoryPreviewHeaderView : public platform::UIView {
public:
    static constexpr int kTrackTag = 88;
    static constexpr int kBarTag = 99;

    explicit IGStoryPreviewHeaderView(const platform::CGRect& frame);

    platform::WeakRef<StoryPreviewHeaderProtocol> delegate;
    int snapsPerStory = 0;
    std::shared_ptr<IGStory> story;
    std::shared_ptr<platform::UIImageView> snaperImageView;
    std::shared_ptr<platform::UIView> detailView;
    std::shared_ptr<platform::UILabel> snaperNameLabel;
    std::shared_ptr<platform::UILabel> lastUpdatedLabel;
    std::shared_ptr<platform::UIButton> closeButton;

    platform::UIView& getProgressView();
    void clearTheProgressorSubviews();
    // n segments of (screen width - (n + 1) x 8) / n points, 8 points apart.
    void createSnapProgressors();
    void didTapClose();

private:
    std::shared_ptr<platform::UIView> progressView_;
};

} // namespace orvo
