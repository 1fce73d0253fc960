#pragma once

#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace orvo {

// The upload bar: a bar that fills with the upload's progress and a label with its state.
class ProgressBarView : public platform::UIView {
public:
    explicit ProgressBarView(const platform::CGRect& frame = {});

    platform::WeakRef<platform::UIView> contentView;
    platform::WeakRef<platform::UIView> progressUploadView;
    platform::WeakRef<platform::UILabel> progressUploadLabel;
    std::shared_ptr<platform::NSLayoutConstraint> uploadProgressHeight;
};

} // namespace orvo
