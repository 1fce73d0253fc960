/*
 * Passes the reports of one keyword's search on to the grid's presenter, unchanged and in the
 * order they come. The presenter is held weakly and looked up again for each report, so one that
 * arrives after the grid has gone is dropped.
 */
#include "Classes/UI/Explore/Items/ItemsSearchRelay.hpp"

#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"

namespace orvo {

ItemsSearchRelay::ItemsSearchRelay(ItemsPresenter* grid) : grid_(grid) {}

void ItemsSearchRelay::startLoading() {
    if (auto* grid = grid_.get()) {
        grid->startLoading();
    }
}

void ItemsSearchRelay::finishLoading() {
    if (auto* grid = grid_.get()) {
        grid->finishLoading();
    }
}

void ItemsSearchRelay::showFailure(const std::string& message) {
    if (auto* grid = grid_.get()) {
        grid->showFailure(message);
    }
}

void ItemsSearchRelay::showSearchResult(const ExploreSearchResultModel& model) {
    if (auto* grid = grid_.get()) {
        grid->showSearchResult(model);
    }
}

void ItemsSearchRelay::didSearchPhoto(const ExploreSearchResultModel& model) {
    if (auto* grid = grid_.get()) {
        grid->didSearchPhoto(model);
    }
}

} // namespace orvo
