#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIPageControl.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// A card row of the exclusive and photo lists: the programme's icon and name, a share button, a
// text, and a horizontal pager of slides with a dot indicator under it and a badge
// "slide / slides" over it (hidden for a single slide). Subclasses say how many slides there are
// and fill each one.
class SlideCardCell : public platform::UITableViewCell,
                      public platform::UICollectionViewDataSource,
                      public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr double kHeaderHeight = 92;
    static constexpr double kPageControlHeight = 20;
    static constexpr double kBottomMargin = 12;

    // `prefix` starts the views' identifiers ("exclusive.icon").
    explicit SlideCardCell(const std::string& prefix);

    // The row height for a pager `pagerHeight` high holding `slides` slides.
    static double rowHeight(double pagerHeight, std::size_t slides);
    // The dot indicator's distance from the pager: tucked under a single slide.
    static double pageControlTopFor(std::size_t slides) { return slides == 1 ? -10 : 8; }

    void layoutSubviews() override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                  int section) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override {
        pageDidChange(scrollView);
    }
    // The end of a swipe through the slides.
    virtual void pageDidChange(platform::UIScrollView& slides) = 0;

    platform::WeakRef<platform::UIImageView> ivProgram;
    platform::WeakRef<platform::UILabel> titleProgram;
    platform::WeakRef<platform::UIButton> shareButton;
    platform::WeakRef<platform::UILabel> descProgram;
    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIPageControl> pageControl;
    platform::WeakRef<platform::UIView> pageIndicatorView;
    platform::WeakRef<platform::UILabel> pageIndicatorLbl;
    // The distance of the dot indicator from the pager, and the pager's height.
    double pageControlTop = 8;
    double heightCollectionView = 0;
    int currentPage = 0;

protected:
    virtual int slideCount() const = 0;
    // Shows the slides from the first one, in a pager `pagerHeight` high.
    void resetSlides(double pagerHeight);
    // The slide a swipe settled on.
    static int settledPage(const platform::UIScrollView& slides);
    // Moves the indicator and the badge to `page`.
    void showPage(int page);

private:
    void showBadge();
};

} // namespace orvo
