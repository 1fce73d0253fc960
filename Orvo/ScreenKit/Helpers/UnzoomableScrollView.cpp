/*
 * Blocks zooming of a scroll view through its delegate callbacks, which take effect once lockZoom
 * has run.
 */
#include "ScreenKit/Helpers/UnzoomableScrollView.hpp"

namespace orvo {

platform::UIView* UnzoomableScrollView::viewForZoomingInScrollView(platform::UIScrollView&) {
    return nullptr;
}

void UnzoomableScrollView::scrollViewWillBeginZooming(platform::UIScrollView& scrollView, platform::UIView*) {
    scrollView.pinchGestureRecognizer().setEnabled(false);
}

void UnzoomableScrollView::lockZoom(platform::UIScrollView& scrollView) {
    // A scroll view has one delegate, so this replaces an earlier one.
    scrollView.setDelegate(this);
}

} // namespace orvo
