#pragma once

#include "platform/uikit/UIView.hpp"

namespace orvo {

// A view whose corners are rounded by cornerR at every layout pass.
class CardView : public platform::UIView {
public:
    explicit CardView(const platform::CGRect& frame = {});
    explicit CardView(const platform::NSCoder& coder);

    void layoutSubviews() override;

    platform::CGFloat cornerR = 5;
};

} // namespace orvo
