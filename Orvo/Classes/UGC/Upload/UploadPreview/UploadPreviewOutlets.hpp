#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UISlider.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The preview's views, made when its view loads: the video, its time and slider, the title with
// its editor, and the bar's buttons.
struct UploadPreviewOutlets {
    std::shared_ptr<platform::UIView> containerView;
    std::shared_ptr<platform::UIImageView> previewImageView;
    std::shared_ptr<platform::UIView> descriptionTypeView;
    std::shared_ptr<platform::UITextView> descriptionTypeTextView;
    std::shared_ptr<platform::UILabel> contentDescriptionLabel;
    std::shared_ptr<platform::UILabel> startDurationLabel;
    std::shared_ptr<platform::UILabel> totalDurationLabel;
    std::shared_ptr<platform::UISlider> uploadSliderView;
    std::shared_ptr<platform::UILabel> addTextLabel;
    std::shared_ptr<platform::UILabel> uploadTextLabel;
    std::shared_ptr<platform::UIButton> closeButton;
    std::shared_ptr<platform::UIButton> openDescriptionButton;
    std::shared_ptr<platform::UIButton> uploadButton;
    std::shared_ptr<platform::UIButton> sendDescriptionButton;
};

} // namespace orvo
