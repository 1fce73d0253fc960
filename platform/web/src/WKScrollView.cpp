/*
 * Gives a scroll view one transparent content view to zoom and a double-tap recognizer on it.
 * Layout keeps that view as large as the scroll view, and a double tap switches between the
 * minimum scale and a closer one.
 */
#include "WKScrollView.hpp"

#include "platform/uikit/UIColor.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr CGFloat kMaximumPageZoom = 5;
constexpr CGFloat kDoubleTapZoom = 2;
} // namespace

WKScrollView::WKScrollView() {
    setMaximumZoomScale(kMaximumPageZoom);
    content_ = std::make_shared<UIView>();
    content_->setBackgroundColor(UIColor::clear());
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->numberOfTapsRequired = 2;
    doubleTap->numberOfTouchesRequired = 1;
    doubleTap->addTarget(this, &WKScrollView::doubleTapped);
    content_->addGestureRecognizer(doubleTap);
    addSubview(content_);
}

void WKScrollView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // The surface keeps the scroll view's size; a zoom scales it by its transform.
    const CGSize size = bounds().size;
    // Bounds and centre are free of the zoom's transform, which a frame would include.
    content_->setBounds({{0, 0}, size});
    content_->setCenter({size.width / 2, size.height / 2});
}

void WKScrollView::doubleTapped(UIGestureRecognizer&) {
    const CGFloat zoomedIn = std::min(maximumZoomScale(), minimumZoomScale() * kDoubleTapZoom);
    // With a minimum of 1 and a maximum of 5, a tap at 1 zooms to 2, and a tap at 3.5 goes back to
    // 1.
    zoom(*content_, zoomScale() > minimumZoomScale() ? minimumZoomScale() : zoomedIn);
}

} // namespace platform
