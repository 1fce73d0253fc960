#pragma once

#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIPinchGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>

namespace platform {

class UIScrollView;
class UIRefreshControl;

// Every operation has the phone's default (nothing).
class UIScrollViewDelegate : public virtual Object {
public:
    virtual void scrollViewDidScroll(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewWillBeginDragging(UIScrollView& scrollView) { (void)scrollView; }
    // `targetContentOffset` may be changed to choose where the scroll stops.
    virtual void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity,
                                           CGPoint& targetContentOffset) {
        (void)scrollView, (void)velocity, (void)targetContentOffset;
    }
    virtual void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) {
        (void)scrollView, (void)willDecelerate;
    }
    virtual void scrollViewDidEndDecelerating(UIScrollView& scrollView) { (void)scrollView; }
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) { (void)scrollView; }
    // The view a pinch scales; without one the scroll view does not zoom.
    virtual UIView* viewForZoomingInScrollView(UIScrollView& scrollView) {
        (void)scrollView;
        return nullptr;
    }
    virtual void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView* view) {
        (void)scrollView, (void)view;
    }
};

enum class UIScrollViewKeyboardDismissMode { none, onDrag, interactive };

// A view whose bounds origin is its content offset: scrolling moves what its subviews show. A
// person's swipe is `simulateDrag`, which walks the delegate through the phone's sequence.
class UIScrollView : public UIView {
public:
    explicit UIScrollView(const CGRect& frame = {});
    explicit UIScrollView(const NSCoder& coder);

    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    CGSize contentSize() const { return contentSize_; }
    // Also brings the content offset back within the offsets a drag can reach, when the new size
    // leaves it outside them.
    virtual void setContentSize(CGSize size);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(UIEdgeInsets inset) { contentInset_ = inset; }
    UIEdgeInsets adjustedContentInset() const { return contentInset_; }
    // The offsets a drag can reach: from minus the insets to the end of the content.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;

    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; }
    UIScrollViewKeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
    void setKeyboardDismissMode(UIScrollViewKeyboardDismissMode mode) { keyboardDismissMode_ = mode; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }

    UIScrollViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIScrollViewDelegate* delegate) { delegate_ = delegate; }
    UIPanGestureRecognizer& panGestureRecognizer() const { return *pan_; }
    UIPinchGestureRecognizer& pinchGestureRecognizer() const { return *pinch_; }

    // Zooming scales the view for zooming (the delegate's; see ownViewForZooming) by its transform,
    // within the minimum and maximum scales (1 and 1 by default: no zoom).
    CGFloat zoomScale() const { return zoomScale_; }
    // Zooms the view for zooming to `scale` (clamped); nothing happens without such a view.
    void setZoomScale(CGFloat scale);
    CGFloat minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(CGFloat scale) { minimumZoomScale_ = scale; }
    CGFloat maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(CGFloat scale) { maximumZoomScale_ = scale; }
    bool isZooming() const { return zoomingView_ != nullptr; }
    const std::shared_ptr<UIRefreshControl>& refreshControl() const { return refreshControl_; }
    void setRefreshControl(std::shared_ptr<UIRefreshControl> control);

    // A person drags the content by `distance` (positive: towards later content) and lets go
    // with `velocity` (points per millisecond, as the phone reports it): will-begin-dragging,
    // did-scroll, will-end-dragging (which may choose the target), did-end-dragging and, when
    // the target differs, did-scroll and did-end-decelerating. Past an edge of a view that
    // bounces (its content larger than it, `alwaysBounce...`, or a refresh control among its
    // subviews) the content follows the finger at half speed and springs back after the
    // let-go, so did-end-dragging sees how far past the edge it was; elsewhere the offset stays
    // within the content. A pull of 60 points past the top starts the refresh control. With
    // paging on the content comes to rest on the page boundary in the velocity's direction (the
    // nearest one without velocity).
    void simulateDrag(CGPoint distance, CGPoint velocity = {});
    // A person pinches by `scale` (2: fingers twice as far apart) through the pinch recogniser:
    // when it begins the scroll view asks for the view for zooming (none: no zoom) and tells the
    // delegate it will begin zooming; the zoom then follows the fingers, within the scales. A
    // disabled recogniser takes no pinch.
    void pinch(CGFloat scale);

protected:
    // The view to zoom when the scroll view has no delegate (none for a plain scroll view).
    virtual UIView* ownViewForZooming() { return nullptr; }
    // Scales `view` to `scale`, within the scales, whoever asked (a pinch, or the owner's own
    // gesture).
    void zoom(UIView& view, CGFloat scale);
    // Where a drag that ended at `offset` with `velocity` comes to rest, before the delegate's say.
    virtual CGPoint restingOffset(CGPoint offset, CGPoint velocity) const;
    // Called after every change of the content offset.
    virtual void contentOffsetDidChange() {}

private:
    void setUp();
    CGPoint clamp(CGPoint offset) const;
    UIView* viewForZooming();
    void pinchChanged(UIGestureRecognizer& recognizer);

    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    UIScrollViewKeyboardDismissMode keyboardDismissMode_ = UIScrollViewKeyboardDismissMode::none;
    bool dragging_ = false;
    bool decelerating_ = false;
    WeakRef<UIScrollViewDelegate> delegate_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UIPinchGestureRecognizer> pinch_;
    CGFloat zoomScale_ = 1;
    CGFloat minimumZoomScale_ = 1;
    CGFloat maximumZoomScale_ = 1;
    UIView* zoomingView_ = nullptr;
    CGFloat zoomStartScale_ = 1;
    std::shared_ptr<UIRefreshControl> refreshControl_;
};

} // namespace platform
