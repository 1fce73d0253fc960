/*
 * Provides the shared frame of a slide card: a header with icon, title, share button and
 * description, then a horizontal pager with a count badge and page dots. A derived cell stores its
 * model and then calls resetSlides, which reads slideCount, rewinds to the first page and saves
 * the heights that layoutSubviews uses later. After a swipe, settledPage turns the scroll offset
 * into a page and showPage puts it on the dots and badge. The table takes its row height from
 * rowHeight, which has to add up the same parts that layoutSubviews stacks.
 */
#include "Classes/UI/Exclusive/SlideCard/SlideCardCell.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <cmath>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

constexpr double kMargin = 12;
constexpr double kIconSide = 36;
constexpr double kShareWidth = 64;
constexpr double kShareHeight = 36;
constexpr double kBadgeWidth = 48;
constexpr double kBadgeHeight = 22;
constexpr UIColor kBadgeTextColor = palette::nearBlack;

// Zero spacing makes slides touch, so the start of a slide is its index times the pager width, as
// settledPage assumes.
std::shared_ptr<platform::UICollectionViewFlowLayout> horizontalPagerLayout() {
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    return layout;
}

} // namespace

// Frames start empty because layoutSubviews sets them once the width is known. The prefix keeps
// accessibility identifiers of different card kinds apart, for example "photo.icon". The pager
// gets no data source here; resetSlides connects it after the derived cell has a model.
SlideCardCell::SlideCardCell(const std::string& prefix) {
    auto& content = *contentView();
    auto icon = nibparts::add(content, std::make_shared<platform::UIImageView>(), CGRect{}, prefix + ".icon");
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    icon->setClipsToBounds(true);
    // Half of the 36-point side turns the square icon into a circle.
    icon->layer()->setCornerRadius(kIconSide / 2);
    auto title = nibparts::add(
        content,
        nibparts::label(UIFont::boldSystemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
        CGRect{}, prefix + ".programTitle");
    auto share = nibparts::add(content, nibparts::button("Share", UIColor::white(), std::nullopt), CGRect{},
                               prefix + ".share");
    auto desc = nibparts::add(
        content,
        nibparts::label(UIFont::systemFont(13), UIColor::white(0.85), 2, platform::NSTextAlignment::left),
        CGRect{}, prefix + ".desc");
    auto slides = nibparts::add(
        content, std::make_shared<platform::UICollectionView>(CGRect{}, horizontalPagerLayout()), CGRect{},
        prefix + ".slides");
    slides->setBackgroundColor(UIColor::black());
    auto dots =
        nibparts::add(content, std::make_shared<platform::UIPageControl>(), CGRect{}, prefix + ".dots");
    dots->currentPageIndicatorTintColor = UIColor::red();
    auto badge = nibparts::add(content, std::make_shared<platform::UIView>(), CGRect{}, prefix + ".badge");
    // Half the height of 22 gives the badge fully rounded ends.
    badge->layer()->setCornerRadius(kBadgeHeight / 2);
    // Dark on the badge's half-clear light grey: white does not read where the picture is light.
    auto badgeText = nibparts::add(*badge, nibparts::label(UIFont::boldSystemFont(12), kBadgeTextColor, 1),
                                   CGRect{0, 0, kBadgeWidth, kBadgeHeight}, prefix + ".badgeText");
    ivProgram = icon.get();
    titleProgram = title.get();
    shareButton = share.get();
    descProgram = desc.get();
    collectionView = slides.get();
    pageControl = dots.get();
    pageIndicatorView = badge.get();
    pageIndicatorLbl = badgeText.get();
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
}

// Adds the header, the pager, the gap above the dots, the dots and the bottom margin. Rounding up
// keeps a fractional sum from cutting off the last part: 412.3 becomes 413.
double SlideCardCell::rowHeight(double pagerHeight, std::size_t slides) {
    return std::ceil(kHeaderHeight + pagerHeight + pageControlTopFor(slides) + kPageControlHeight +
                     kBottomMargin);
}

// Call this after the model is stored, since slideCount reads it for the dots, the badge and the
// gap. The order inside matters too: currentPage returns to 0 before showBadge writes it, so a
// card with five slides starts at "1/5".
void SlideCardCell::resetSlides(double pagerHeight) {
    // A reused cell starts again from the first slide, as its pager does.
    currentPage = 0;
    if (auto* slides = collectionView.get()) {
        slides->setCollectionViewLayout(horizontalPagerLayout());
        slides->setPagingEnabled(true);
        slides->setDataSource(this);
        slides->setDelegate(this);
    }
    if (auto* dots = pageControl.get()) {
        dots->setNumberOfPages(slideCount());
        dots->setCurrentPage(0);
    }
    showBadge();
    // The pager height and the gap are only stored here; the requested layout pass turns them into
    // frames.
    heightCollectionView = pagerHeight;
    pageControlTop = pageControlTopFor(static_cast<std::size_t>(slideCount()));
    setNeedsLayout();
}

// Pages count from 0 but the text counts from 1, so page 2 of 5 slides reads "3/5". The badge is
// shown again explicitly because a reused cell may have hidden it for a single slide.
void SlideCardCell::showBadge() {
    auto* badge = pageIndicatorView.get();
    if (badge == nullptr) {
        return;
    }
    // One slide needs no badge, and a card without slides has nothing to count.
    if (slideCount() <= 1) {
        badge->setHidden(true);
        return;
    }
    badge->setHidden(false);
    badge->setBackgroundColor(UIColor::lightGray().withAlphaComponent(0.5));
    if (auto* text = pageIndicatorLbl.get()) {
        text->setText(std::to_string(currentPage + 1) + "/" + std::to_string(slideCount()));
    }
}

// Adding half a width before dividing rounds to the nearest page. At a width of 390, offset 190
// gives 385 / 390, page 0, and offset 200 gives 395 / 390, page 1. A pager not yet laid out has
// width 0 and yields page 0 instead of a division by zero.
int SlideCardCell::settledPage(const platform::UIScrollView& slides) {
    const double width = slides.frame().size.width;
    return width > 0 ? static_cast<int>((width / 2 + slides.contentOffset().x) / width) : 0;
}

void SlideCardCell::showPage(int page) {
    currentPage = page;
    if (auto* dots = pageControl.get()) {
        dots->setCurrentPage(page);
        if (auto* text = pageIndicatorLbl.get()) {
            // The number is read back from the dots, so the badge shows the page they actually
            // hold.
            text->setText(std::to_string(dots->currentPage() + 1) + "/" + std::to_string(slideCount()));
        }
    }
}

// Places the parts from the current width and the heights saved by resetSlides.
void SlideCardCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    if (auto* icon = ivProgram.get()) {
        icon->setFrame(CGRect{kMargin, kMargin, kIconSide, kIconSide});
    }
    if (auto* title = titleProgram.get()) {
        // At a width of 390 the title runs from 60 for 390 - 36 - 64 - 48 = 242 points, ending at
        // 302, clear of the share button that starts at 320.
        title->setFrame(
            CGRect{kMargin * 2 + kIconSide, kMargin + 8, width - kIconSide - kShareWidth - kMargin * 4, 20});
    }
    if (auto* share = shareButton.get()) {
        share->setFrame(CGRect{width - kShareWidth - kMargin / 2, kMargin, kShareWidth, kShareHeight});
    }
    if (auto* desc = descProgram.get()) {
        desc->setFrame(CGRect{kMargin, kMargin * 2 + kIconSide, width - kMargin * 2, 32});
    }
    if (auto* slides = collectionView.get()) {
        slides->setFrame(CGRect{0, kHeaderHeight, width, heightCollectionView});
    }
    if (auto* badge = pageIndicatorView.get()) {
        // Sits over the pager's top right corner, 12 points in from both edges.
        badge->setFrame(
            CGRect{width - kBadgeWidth - kMargin, kHeaderHeight + kMargin, kBadgeWidth, kBadgeHeight});
    }
    if (auto* dots = pageControl.get()) {
        // The same sum as in rowHeight up to the dots; change one and the other has to follow, or
        // the dots leave the row.
        dots->setFrame(
            CGRect{0, kHeaderHeight + heightCollectionView + pageControlTop, width, kPageControlHeight});
    }
}

// A slide is as large as the pager itself, so paging stops on exactly one slide.
std::optional<platform::CGSize> SlideCardCell::sizeForItem(platform::UICollectionView& cv,
                                                           platform::IndexPath) {
    return cv.bounds().size;
}

// A gap would shift the slides against the page stops: with 12 points at a width of 390, the third
// slide would start at 804 instead of 780.
std::optional<platform::CGFloat> SlideCardCell::minimumLineSpacingForSection(platform::UICollectionView&,
                                                                             int) {
    return 0;
}

} // namespace orvo
