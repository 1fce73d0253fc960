/*
 * Shows a row of round dots, one per page, with the current page's dot in its own tint. Both
 * setters clamp the current page and rebuild the dots, which requests the layout that centres the
 * row. The control's subviews are all treated as dots: a rebuild removes every one and layout
 * places every one.
 */
#include "platform/uikit/UIPageControl.hpp"

#include "platform/uikit/CALayer.hpp"

#include <algorithm>
#include <string>

namespace platform {

void UIPageControl::setNumberOfPages(int pages) {
    numberOfPages_ = std::max(0, pages);
    // Dropping from 5 pages to 3 with page 4 current moves it to page 2. With no pages the upper
    // bound stays at 0, since std::clamp needs bounds in order.
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    rebuildDots();
}

void UIPageControl::setCurrentPage(int page) {
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    rebuildDots();
}

std::optional<std::string> UIPageControl::displayedText() const {
    if (numberOfPages_ == 0)
        return std::nullopt;
    return "page " + std::to_string(currentPage_ + 1) + " of " + std::to_string(numberOfPages_);
}

void UIPageControl::rebuildDots() {
    // Each removal changes the list of subviews, so it is asked for afresh instead of being
    // iterated.
    while (!subviews().empty()) {
        subviews().back()->removeFromSuperview();
    }
    for (int page = 0; page < numberOfPages_; ++page) {
        auto dot = std::make_shared<UIView>(CGRect{0, 0, dotSize, dotSize});
        dot->layer()->setCornerRadius(dotSize / 2);
        dot->setBackgroundColor(page == currentPage_ ? currentPageIndicatorTintColor
                                                     : pageIndicatorTintColor);
        dot->setUserInteractionEnabled(false);
        addSubview(dot);
    }
    setNeedsLayout();
}

void UIPageControl::layoutSubviews() {
    UIControl::layoutSubviews();
    // Dots have one gap fewer than their number; the max keeps that at 0 when there are no pages.
    const CGFloat width = numberOfPages_ * dotSize + std::max(0, numberOfPages_ - 1) * dotSpacing;
    CGFloat x = (bounds().size.width - width) / 2;
    const CGFloat y = (bounds().size.height - dotSize) / 2;
    for (const auto& dot : subviews()) {
        dot->setFrame({x, y, dotSize, dotSize});
        x += dotSize + dotSpacing;
    }
}

} // namespace platform
