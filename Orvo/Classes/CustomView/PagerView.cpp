/*
 * Builds one subview per item on reload and leaves their frames to the next layout pass.
 */
#include "Classes/CustomView/PagerView.hpp"

namespace orvo {

using namespace platform;

void PagerView::reloadData() {
    for (const auto& page : pages_)
        page->removeFromSuperview();
    pages_.clear();
    int count = numberOfItems ? numberOfItems() : 0;
    for (int i = 0; i < count && pageAt; ++i) {
        auto page = pageAt(i);
        if (!page)
            continue;
        insertSubview(page, static_cast<std::size_t>(i));
        pages_.push_back(page);
    }
    setNeedsLayout();
}

void PagerView::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect b = bounds();
    // Page i starts i widths from the left: at width 320, page 2 lies at x = 640.
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setFrame({b.width() * static_cast<CGFloat>(i), 0, b.width(), b.height()});
}

} // namespace orvo
