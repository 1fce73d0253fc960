/*
 * Lays page views side by side in a paging scroll view and converts between offset and page index.
 * The count given to reset bounds what place and showPage accept, and pages_ may hold fewer views
 * than that. shown_ is the page that layout returns to when the width changes.
 */
#include "Classes/CustomView/PagingPageView.hpp"

#include <algorithm>
#include <cmath>

namespace orvo {

using namespace platform;

PagingPageView::PagingPageView() {
    setPagingEnabled(true);
    setShowsHorizontalScrollIndicator(false);
    setShowsVerticalScrollIndicator(false);
    setClipsToBounds(true);
}

void PagingPageView::reset(std::size_t count) {
    for (auto& [index, view] : pages_) {
        view->removeFromSuperview();
    }
    pages_.clear();
    pageCount_ = count;
    shown_ = 0;
    setNeedsLayout();
    // Laying out now brings the content size to the new count before the offset goes back to the
    // start.
    layoutIfNeeded();
    setContentOffset({0, 0});
}

void PagingPageView::place(std::size_t index, std::shared_ptr<UIView> view) {
    if (index >= pageCount_ || !view) {
        return;
    }
    if (auto old = pages_.find(index); old != pages_.end() && old->second != view) {
        old->second->removeFromSuperview();
    }
    const CGSize size = bounds().size;
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    view->setFrame({static_cast<CGFloat>(index) * size.width, 0, size.width, size.height});
    view->setHidden(index != shown_);
    addSubview(view);
    pages_[index] = std::move(view);
}

void PagingPageView::showPage(std::size_t index) {
    if (index >= pageCount_) {
        return;
    }
    shown_ = index;
    setContentOffset({static_cast<CGFloat>(index) * bounds().width(), 0});
    revealPages(index, index);
}

void PagingPageView::revealPages(std::size_t first, std::size_t last) {
    for (auto& [index, view] : pages_) {
        view->setHidden(index < first || index > last);
    }
}

CGFloat PagingPageView::position() const {
    const CGFloat width = bounds().width();
    return width > 0 ? contentOffset().x / width : 0;
}

std::size_t PagingPageView::restingPage() const {
    const CGFloat page = std::round(position());
    // Non-positive values stop here, before the cast to an unsigned type; a zero count would also
    // make pageCount_ - 1 wrap. With 3 pages, 1.6 rounds to 2 and 3.2 is held at 2.
    if (pageCount_ == 0 || page <= 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(page), pageCount_ - 1);
}

void PagingPageView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    const CGSize size = bounds().size;
    setContentSize({size.width * static_cast<CGFloat>(pageCount_), size.height});
    for (auto& [index, view] : pages_) {
        view->setFrame({static_cast<CGFloat>(index) * size.width, 0, size.width, size.height});
    }
    // A new width keeps the page shown in place.
    if (size.width != laidOutWidth_) {
        // Passes at an unchanged width skip this, so they leave a running drag's offset alone. For
        // page 2, going from 320 to 480 wide sets the offset to 960.
        laidOutWidth_ = size.width;
        setContentOffset({static_cast<CGFloat>(shown_) * size.width, 0});
    }
}

} // namespace orvo
