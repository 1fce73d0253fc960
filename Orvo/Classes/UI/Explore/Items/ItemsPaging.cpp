/*
 * Works out from the scroll position whether the next page is due, and measures the laid-out
 * content to tell the host's delegate its height. Height reports start in refreshContentHeight,
 * which defers the work to reportContentHeight; the host and its grid are looked up again at that
 * point, as either may be gone by then.
 */
#include "Classes/UI/Explore/Items/ItemsPaging.hpp"

#include "Classes/UI/Explore/Items/ItemsGridHost.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

namespace {

platform::UICollectionView* pagedGrid(const platform::WeakRef<ItemsGridHost>& host) {
    const auto* grid = host.get();
    return grid ? grid->outlets().grid.get() : nullptr;
}

} // namespace

ItemsPaging::ItemsPaging(ItemsGridHost* host) : host_(host) {}

void ItemsPaging::loadMoreIfNeeded() {
    auto* grid = pagedGrid(host_);
    if (!grid) {
        return;
    }
    // Content 2000 high in a frame of 700 scrolled to 1295 leaves 5, so a page is asked for;
    // content shorter than the frame leaves a negative rest and asks too.
    const double remaining = grid->contentSize().height - grid->frame().size.height - grid->contentOffset().y;
    if (remaining < 10) {
        host_.get()->askNextPage();
    }
}

void ItemsPaging::refreshContentHeight() {
    platform::RunLoop::main().async([self = platform::WeakRef<ItemsPaging>(this)] {
        if (auto* paging = self.get()) {
            paging->reportContentHeight();
        }
    });
}

void ItemsPaging::reportContentHeight() {
    auto* host = host_.get();
    if (!host) {
        return;
    }
    if (auto* grid = pagedGrid(host_)) {
        grid->reloadData();
    }
    contentHeight_ = measureContentHeight() + 50;
    if (auto* delegate = host->opening().delegateItems.get()) {
        delegate->updateContentHeight(contentHeight_);
    }
}

double ItemsPaging::measureContentHeight() {
    auto* grid = pagedGrid(host_);
    if (!grid) {
        return 0;
    }
    grid->reloadData();
    grid->layoutIfNeeded();
    const auto insets = grid->contentInset();
    return grid->contentSize().height + insets.top + insets.bottom;
}

} // namespace orvo
