#pragma once

#include "platform/uikit/UIScrollView.hpp"

namespace orvo {

// A screen whose scroll view cannot be zoomed: as the scroll view's delegate it gives no view for
// zooming, and switches the pinch recogniser off when a zoom would begin all the same.
class UnzoomableScrollView : public virtual platform::UIScrollViewDelegate {
public:
    platform::UIView* viewForZoomingInScrollView(platform::UIScrollView& scrollView) override;
    void scrollViewWillBeginZooming(platform::UIScrollView& scrollView, platform::UIView* view) override;

protected:
    // Makes the screen the delegate of `scrollView`.
    void lockZoom(platform::UIScrollView& scrollView);
};

} // namespace orvo
