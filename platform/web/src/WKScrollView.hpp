#pragma once

#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <memory>

namespace platform {

// The scroll view of a web view. Its content view (the page's surface, filling it) is what it
// zooms: by a pinch, when no delegate chooses otherwise, from 1 to 5 times; and by a double tap of
// one finger on the content view, which the web view handles itself whatever the delegate says
// (a first double tap zooms in twice, the next one back out).
class WKScrollView : public UIScrollView {
public:
    WKScrollView();

    const std::shared_ptr<UIView>& contentView() const { return content_; }
    void layoutSubviews() override;

protected:
    UIView* ownViewForZooming() override { return content_.get(); }

private:
    void doubleTapped(UIGestureRecognizer& recognizer);

    std::shared_ptr<UIView> content_;
};

} // namespace platform
