/*
 * Answers the grid's questions about size and spacing from the host's opening and state, and
 * passes touches on. Nothing is cached but one card used for measuring, so a changed state takes
 * effect the next time the grid lays itself out. Once the host is gone, sizes fall back to nothing
 * or zero and touches are dropped.
 */
#include "Classes/UI/Explore/Items/ItemsGridLayout.hpp"

#include "Classes/UI/Explore/Items/ItemsGridCells.hpp"
#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "Classes/UI/Explore/Items/ItemsPaging.hpp"
#include "Classes/UI/Explore/Items/ItemsTaps.hpp"
#include "Classes/UI/Explore/Items/RectangleMediumCardCollectionCell.hpp"
#include "platform/uikit/UINib.hpp"

namespace orvo {

using platform::CGSize;
using platform::IndexPath;
using platform::UIEdgeInsets;

ItemsGridLayout::ItemsGridLayout(ItemsGridHost* host) : host_(host) {}

ItemsGridLayout::~ItemsGridLayout() = default;

// Loads the card on first use and keeps it for later measurements. If the nib gives no views, or
// its first view is of another class, the result is null and the next call tries again.
RectangleMediumCardCollectionCell* ItemsGridLayout::sizingCard() {
    if (!sizingCard_) {
        RectangleMediumCardCollectionCell::registerNib();
        auto views = platform::UINib(RectangleMediumCardCollectionCell::nibName).instantiate(nullptr);
        if (!views.empty()) {
            sizingCard_ = std::dynamic_pointer_cast<RectangleMediumCardCollectionCell>(views.front());
        }
    }
    return sizingCard_.get();
}

std::optional<CGSize> ItemsGridLayout::sizeForItem(platform::UICollectionView&, IndexPath indexPath) {
    const auto* host = host_.get();
    if (!host) {
        return std::nullopt;
    }
    const ItemsOpening& opening = host->opening();
    const ItemsState& state = host->state();
    const auto row = static_cast<std::size_t>(indexPath.item);
    // Posters, galleries and rows past the end of the list take the fixed size, so the measuring
    // card is not loaded for them.
    if (!opening.showsCards() || state.isGalleryGrid() || row >= state.items.size()) {
        return opening.itemSize;
    }
    // A card is as high as its texts need at the grid's width.
    auto* card = sizingCard();
    if (!card) {
        return opening.itemSize;
    }
    // The texts must be in place before fitting, and the mode decides whether a description adds
    // to the height.
    ItemsGridCells::fillCardTexts(*card, state.items[row], opening.input.mode);
    auto proposed = platform::UICollectionViewLayoutAttributes::forCell(indexPath);
    // The card starts from the opening's size, and only the size it answers with is used; the
    // origin plays no part.
    proposed->setFrame({{0, 0}, opening.itemSize});
    return card->preferredLayoutAttributesFitting(*proposed)->size;
}

std::optional<UIEdgeInsets> ItemsGridLayout::insetForSection(platform::UICollectionView&, int) {
    const auto* host = host_.get();
    const auto mode = host ? host->opening().input.mode : std::nullopt;
    // Cards run edge to edge with 48 points left below. They are tested first; the home lineup
    // then gets no bottom inset, and other kinds, an unset mode included, get 8 around and 48
    // below.
    if (host && host->opening().showsCards()) {
        return UIEdgeInsets{0, 0, 48, 0};
    }
    if (mode == ItemViewMoreType::HOMEPAGE) {
        return UIEdgeInsets{8, 8, 0, 8};
    }
    return UIEdgeInsets{8, 8, 48, 8};
}

std::optional<platform::CGFloat> ItemsGridLayout::minimumLineSpacingForSection(platform::UICollectionView&,
                                                                               int) {
    const auto* host = host_.get();
    return host ? std::optional<platform::CGFloat>(host->opening().itemLineSpacing) : std::nullopt;
}

std::optional<CGSize> ItemsGridLayout::referenceSizeForHeader(platform::UICollectionView& grid, int) {
    const auto* host = host_.get();
    const auto mode = host ? host->opening().input.mode : std::nullopt;
    // A zero size keeps the header from being asked for. Any other size needs `registerViews` to
    // have been called with the header.
    if (!host || host->opening().headerTitleIsHidden || !mode || mode == ItemViewMoreType::HOMEPAGE) {
        return CGSize{0, 0};
    }
    return CGSize{grid.frame().size.width, 50};
}

std::optional<CGSize> ItemsGridLayout::referenceSizeForFooter(platform::UICollectionView& grid, int) {
    const auto* host = host_.get();
    if (!host) {
        return CGSize{0, 0};
    }
    const ItemsState& state = host->state();
    // Only the search modes and the home lineup show the loading footer; other modes get none even
    // while `morePages` is set.
    const bool pages = state.isSearchMode() || host->opening().input.mode == ItemViewMoreType::HOMEPAGE;
    // The footer goes away as soon as the state reports no more pages.
    if (state.morePages && pages) {
        return CGSize{grid.bounds().size.width, 50};
    }
    return CGSize{0, 0};
}

void ItemsGridLayout::didSelectItem(platform::UICollectionView&, IndexPath indexPath) {
    if (auto* host = host_.get()) {
        host->taps().openItem(static_cast<std::size_t>(indexPath.item));
    }
}

// One swipe can get here three times: when the drag begins, when the finger lifts and when the
// grid comes to rest. Deciding whether a page is due is left to the paging.
void ItemsGridLayout::loadMoreIfNeeded() {
    if (auto* host = host_.get()) {
        host->paging().loadMoreIfNeeded();
    }
}

void ItemsGridLayout::scrollViewWillBeginDragging(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

// The deceleration flag is ignored, so a fling asks at lift and again at rest.
void ItemsGridLayout::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    loadMoreIfNeeded();
}

void ItemsGridLayout::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

// Covers scrolls animated by code, which send none of the drag callbacks.
void ItemsGridLayout::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    loadMoreIfNeeded();
}

} // namespace orvo
