#include "platform/uikit/UIScrollView.hpp"

#include "platform/uikit/UIRefreshControl.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Past an edge a bouncing view's content follows the finger at half its speed.
constexpr CGFloat kScrollRubberBand = 0.5;
// How far past the top a person pulls the content before a refresh control refreshes.
constexpr CGFloat kScrollRefreshPull = 60;

// The view's refresh control: its own, else one added among its subviews (as many screens do).
UIRefreshControl* scrollPullableRefreshControl(const UIScrollView& view) {
    if (view.refreshControl())
        return view.refreshControl().get();
    for (const auto& child : view.subviews())
        if (auto* control = dynamic_cast<UIRefreshControl*>(child.get()))
            return control;
    return nullptr;
}

// A view with a refresh control bounces vertically however short its content is.
bool scrollBouncesVertically(const UIScrollView& view) {
    UIEdgeInsets inset = view.contentInset();
    return view.bounces() &&
           (view.alwaysBounceVertical() || scrollPullableRefreshControl(view) ||
            view.contentSize().height + inset.top + inset.bottom > view.bounds().size.height);
}

bool scrollBouncesHorizontally(const UIScrollView& view) {
    UIEdgeInsets inset = view.contentInset();
    return view.bounces() && (view.alwaysBounceHorizontal() ||
                              view.contentSize().width + inset.left + inset.right > view.bounds().size.width);
}

CGFloat scrollRubberBand(CGFloat at, CGFloat low, CGFloat high, bool bounces) {
    if (!bounces || (at >= low && at <= high))
        return std::clamp(at, low, std::max(low, high));
    return at < low ? low - (low - at) * kScrollRubberBand : high + (at - high) * kScrollRubberBand;
}

// Where a drag to `offset` puts the content: within it, or past an edge where the view bounces.
CGPoint scrollStretch(const UIScrollView& view, CGPoint offset) {
    CGPoint min = view.minimumContentOffset(), max = view.maximumContentOffset();
    return {scrollRubberBand(offset.x, min.x, max.x, scrollBouncesHorizontally(view)),
            scrollRubberBand(offset.y, min.y, max.y, scrollBouncesVertically(view))};
}

// A drag that pulls the content far enough past the top starts the refresh control.
void scrollPullToRefreshIfPulled(const UIScrollView& view, CGPoint dragged) {
    UIRefreshControl* control = scrollPullableRefreshControl(view);
    if (control && control->isEnabled() && !control->isRefreshing() &&
        view.minimumContentOffset().y - dragged.y >= kScrollRefreshPull)
        control->simulatePull();
}

} // namespace

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) {
    setUp();
}

UIScrollView::UIScrollView(const NSCoder& coder) : UIView(coder) {
    setUp();
}

void UIScrollView::setUp() {
    setClipsToBounds(true);
    pan_ = std::make_shared<UIPanGestureRecognizer>();
    addGestureRecognizer(pan_);
    pinch_ = std::make_shared<UIPinchGestureRecognizer>();
    pinch_->addTarget(this, &UIScrollView::pinchChanged);
    addGestureRecognizer(pinch_);
}

void UIScrollView::setContentOffset(CGPoint offset) {
    CGRect b = bounds();
    if (b.origin == offset)
        return;
    setBounds({offset, b.size});
    contentOffsetDidChange();
    if (UIScrollViewDelegate* d = delegate_.get())
        d->scrollViewDidScroll(*this);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    setContentOffset(offset);
    if (animated)
        if (UIScrollViewDelegate* d = delegate_.get())
            d->scrollViewDidEndScrollingAnimation(*this);
}

void UIScrollView::setContentSize(CGSize size) {
    contentSize_ = size;
    // Content that got shorter (a list reloaded with fewer rows) brings an offset past its new
    // end back, as the phone does: the view shows the end of what is there, not blank space.
    setContentOffset(clamp(contentOffset()));
}

CGPoint UIScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

CGPoint UIScrollView::maximumContentOffset() const {
    CGSize size = bounds().size;
    CGPoint min = minimumContentOffset();
    return {std::max(min.x, contentSize_.width + contentInset_.right - size.width),
            std::max(min.y, contentSize_.height + contentInset_.bottom - size.height)};
}

CGPoint UIScrollView::clamp(CGPoint offset) const {
    CGPoint min = minimumContentOffset(), max = maximumContentOffset();
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

void UIScrollView::setRefreshControl(std::shared_ptr<UIRefreshControl> control) {
    if (refreshControl_)
        refreshControl_->removeFromSuperview();
    refreshControl_ = std::move(control);
    if (refreshControl_)
        insertSubview(refreshControl_, std::size_t{0});
}

CGPoint UIScrollView::restingOffset(CGPoint offset, CGPoint velocity) const {
    if (!pagingEnabled_)
        return offset;
    CGSize page = bounds().size;
    auto snap = [](CGFloat at, CGFloat v, CGFloat pageLength) {
        if (pageLength <= 0)
            return at;
        CGFloat pages = at / pageLength;
        return (v > 0 ? std::ceil(pages) : v < 0 ? std::floor(pages) : std::round(pages)) * pageLength;
    };
    return {snap(offset.x, velocity.x, page.width), snap(offset.y, velocity.y, page.height)};
}

void UIScrollView::simulateDrag(CGPoint distance, CGPoint velocity) {
    if (!scrollEnabled_)
        return;
    CGPoint start = contentOffset();
    dragging_ = true;
    if (UIScrollViewDelegate* d = delegate_.get())
        d->scrollViewWillBeginDragging(*this);
    if (keyboardDismissMode_ == UIScrollViewKeyboardDismissMode::onDrag)
        endEditing(true);
    CGPoint dragged = scrollStretch(*this, {start.x + distance.x, start.y + distance.y});
    setContentOffset(dragged);
    scrollPullToRefreshIfPulled(*this, dragged);
    CGPoint target = clamp(restingOffset(dragged, velocity));
    if (UIScrollViewDelegate* d = delegate_.get())
        d->scrollViewWillEndDragging(*this, velocity, target);
    target = clamp(target);
    dragging_ = false;
    // A finger that lets go while moving sets the content moving on, even when it comes to rest
    // where the finger left it (a swipe of exactly one page).
    bool decelerates = target != dragged || velocity.x != 0 || velocity.y != 0;
    if (UIScrollViewDelegate* d = delegate_.get())
        d->scrollViewDidEndDragging(*this, decelerates);
    if (decelerates) {
        decelerating_ = true;
        setContentOffset(target);
        decelerating_ = false;
        if (UIScrollViewDelegate* d = delegate_.get())
            d->scrollViewDidEndDecelerating(*this);
    }
}

UIView* UIScrollView::viewForZooming() {
    if (UIScrollViewDelegate* d = delegate_.get())
        return d->viewForZoomingInScrollView(*this);
    return ownViewForZooming();
}

void UIScrollView::zoom(UIView& view, CGFloat scale) {
    zoomScale_ = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    view.setTransform(CGAffineTransform::makeScale(zoomScale_, zoomScale_));
}

void UIScrollView::setZoomScale(CGFloat scale) {
    if (UIView* view = viewForZooming())
        zoom(*view, scale);
}

void UIScrollView::pinchChanged(UIGestureRecognizer& recognizer) {
    switch (recognizer.state()) {
    case UIGestureRecognizer::State::began:
        zoomingView_ = viewForZooming();
        zoomStartScale_ = zoomScale_;
        if (zoomingView_)
            if (UIScrollViewDelegate* d = delegate_.get())
                d->scrollViewWillBeginZooming(*this, zoomingView_);
        // A recogniser switched off as the zoom begins ends the pinch there.
        if (!pinch_->isEnabled())
            zoomingView_ = nullptr;
        break;
    case UIGestureRecognizer::State::changed:
        if (zoomingView_)
            zoom(*zoomingView_, zoomStartScale_ * pinch_->scale());
        break;
    default:
        zoomingView_ = nullptr;
        break;
    }
}

void UIScrollView::pinch(CGFloat scale) {
    if (!pinch_->simulate(UIGestureRecognizer::State::began, 1))
        return;
    pinch_->simulate(UIGestureRecognizer::State::changed, scale);
    if (!pinch_->simulate(UIGestureRecognizer::State::ended, scale))
        zoomingView_ = nullptr; // switched off mid-pinch: the recogniser stays quiet
}

UIRefreshControl::UIRefreshControl() : UIControl(CGRect{}) {
    setHidden(true);
}

void UIRefreshControl::simulatePull() {
    refreshing_ = true;
    sendActions(valueChanged);
}

} // namespace platform
