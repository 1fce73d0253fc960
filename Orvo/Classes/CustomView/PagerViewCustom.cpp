/*
 * Adds a page control below the pager's bounds and places rebuilt pages at once instead of waiting
 * for the next layout pass.
 */
#include "Classes/CustomView/PagerViewCustom.hpp"

namespace orvo {

using namespace platform;

void PagerViewCustom::awakeFromNib() {
    PagerView::awakeFromNib();
    pageControlCustom =
        std::make_shared<UIPageControl>(CGRect{frame().width() * 0.5, bounds().height() + 24, 34, 120});
    addSubview(pageControlCustom);
}

void PagerViewCustom::reloadData() {
    PagerView::reloadData();
    PagerView::layoutSubviews();
}

} // namespace orvo
