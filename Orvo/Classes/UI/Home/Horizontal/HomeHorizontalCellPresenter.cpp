/*
 * Pages a lineup's cards into one growing list and decides when the next request may go out.
 * loadFirstPage and willDisplayItem start requests; lineupPageLoaded or hideEmptySection ends
 * them, and `lastPage`, set to loading before each request, keeps a second one from starting
 * meanwhile. The page counter moves on only after a delivery.
 */
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellPresenter.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalMapping.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"

namespace orvo {

void HomeHorizontalCellPresenter::loadFirstPage() {
    const auto& entity = state_.entity;
    state_.clusterName = entity && entity->header ? entity->header->title.value_or("") : std::string();
    // Comes before the request check, so a cell configured again while page 1 is on its way still
    // shows the spinner.
    if (state_.isFirstTimeLoading) {
        if (auto* section = view.get()) {
            section->showLoadingView();
        }
    }
    if (state_.page != 1 || !state_.mayAsk() || !state_.isFirstTime || !interactor) {
        return;
    }
    state_.lastPage = LoadState<std::size_t>::loading();
    interactor->fetchLineupPage(lineupId(), 1, state_.length);
}

bool HomeHorizontalCellPresenter::willDisplayItem(std::int64_t section) {
    bool restore = false;
    // The first card shown after the row came to rest answers true and leaves `index` alone; the
    // cards after it move `index` along.
    if (!state_.isScrolling) {
        restore = true;
        state_.isScrolling = true;
    } else {
        state_.index = section;
    }
    // With 5 cards after page 1, `page` is 2 and section 3 triggers the request, provided
    // `totalPage` is at least 2.
    if (state_.totalPage >= state_.page && section == static_cast<std::int64_t>(state_.cards.size()) - 2 &&
        state_.mayAsk() && interactor) {
        state_.lastPage = LoadState<std::size_t>::loading();
        interactor->fetchLineupPage(lineupId(), state_.page, state_.length);
    }
    return restore;
}

void HomeHorizontalCellPresenter::lineupPageLoaded(LineupContentItems items,
                                                   std::optional<graphql::MetaData> meta) {
    const std::string base = sliderImageBase(meta);
    const auto& entity = state_.entity;
    auto& cards = state_.cards;
    const SliderLineup lineup{entity ? entity->title : std::nullopt, entity ? entity->type : std::nullopt,
                              state_.clusterName};
    if (items) {
        for (const auto& item : *items) {
            if (!item) {
                continue;
            }
            // Skipped items take no position: `cards.size()` numbers only the kept cards, and the
            // saved id lists stay parallel to `cards`.
            auto card = sliderItemOf(*item, base, lineup, static_cast<std::int64_t>(cards.size()));
            if (!card) {
                continue;
            }
            cards.push_back(std::move(card));
            state_.savedContentId.push_back(item->content_id().value_or(0));
            state_.savedProgramId.push_back(item->id().value_or(0));
        }
    }
    auto* section = view.get();
    if (state_.isFirstTimeLoading) {
        if (section != nullptr) {
            section->hideLoadingView();
        }
        state_.isFirstTimeLoading = false;
    }
    // A missing or zero count keeps the earlier total; with the initial 1, paging stops after the
    // first page.
    if (meta && totalPageOf(meta) > 0) {
        state_.totalPage = totalPageOf(meta);
    }
    if (section != nullptr) {
        section->reloadItems();
    }
    state_.lastPage = LoadState<std::size_t>::loaded(cards.size());
    state_.page += 1;
}

void HomeHorizontalCellPresenter::hideEmptySection() {
    // Only a lineup that never delivered a page leaves the home page; after that a failed page
    // keeps the cards, and the failure is kept so that no further page is asked for.
    if (!state_.isFirstTime || state_.page > 1) {
        if (state_.lastPage.isLoading()) {
            state_.lastPage = LoadState<std::size_t>::failed("");
        }
        return;
    }
    state_.isFirstTime = false;
    state_.lastPage = LoadState<std::size_t>::failed("");
    auto* section = view.get();
    if (section != nullptr) {
        section->hideLoadingView();
    }
    // The entity is shared with the home page, so the flag is already set there when removeSection
    // is called.
    if (state_.entity && state_.entity->header) {
        state_.entity->header->isContentAvailable = false;
    }
    if (section != nullptr) {
        section->reloadItems();
        section->removeSection();
    }
}

} // namespace orvo
