#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIControl.hpp"

namespace platform {

// A row of dots, one per page, the current one highlighted. The dots are subviews of the control,
// laid out centred in it, so outlines and screenshots show them.
class UIPageControl : public UIControl {
public:
    using UIControl::UIControl;

    static constexpr CGFloat dotSize = 7;
    static constexpr CGFloat dotSpacing = 9;

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    // Kept within 0 and numberOfPages - 1 (0 without pages).
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);

    UIColor pageIndicatorTintColor = UIColor::white(1, 0.3);
    UIColor currentPageIndicatorTintColor = UIColor::white();

    void layoutSubviews() override;
    // What the phone reads out for it: "page 2 of 3" (nothing without pages).
    std::optional<std::string> displayedText() const override;

private:
    void rebuildDots();
    int numberOfPages_ = 0;
    int currentPage_ = 0;
};

} // namespace platform
