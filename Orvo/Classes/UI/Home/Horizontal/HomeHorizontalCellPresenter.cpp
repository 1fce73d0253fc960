#include "Classes/UI/Home/Horizontal/HomeHorizontalCellPresenter.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalMapping.hpp"
#include "Classes/UI/Home/Lineup/LineupPage.hpp"

namespace orvo {

void HomeHorizontalCellPresenter::loadFirstPage() {
    clusterName = entity && entity->header ? entity->header->title.value_or("") : std::string();
    if (isFirstTimeLoading) {
        if (auto* section = view.get()) {
            section->showLoadingView();
        }
    }
    if (page != 1 || isWaiting || !isFirstTime || !interactor) {
        return;
    }
    isWaiting = true;
    interactor->fetchLineupPage(lineupId(), 1, length);
}

bool HomeHorizontalCellPresenter::willDisplayItem(std::int64_t section) {
    bool restore = false;
    if (!isScrolling) {
        restore = true;
        isScrolling = true;
    } else {
        index = section;
    }
    if (totalPage >= page && section == static_cast<std::int64_t>(sectionViewModels.size()) - 2 &&
        !isWaiting && interactor) {
        isWaiting = true;
        interactor->fetchLineupPage(lineupId(), page, length);
    }
    return restore;
}

void HomeHorizontalCellPresenter::lineupPageLoaded(LineupContentItems items,
                                                   std::optional<graphql::MetaData> meta) {
    const std::string base = sliderImageBase(meta);
    const SliderLineup lineup{entity ? entity->title : std::nullopt, entity ? entity->type : std::nullopt,
                              clusterName};
    if (items) {
        for (const auto& item : *items) {
            if (!item) {
                continue;
            }
            auto card =
                sliderItemOf(*item, base, lineup, static_cast<std::int64_t>(sectionViewModels.size()));
            if (!card) {
                continue;
            }
            sectionViewModels.push_back(std::move(card));
            savedContentId.push_back(item->content_id().value_or(0));
            savedProgramId.push_back(item->id().value_or(0));
        }
    }
    auto* section = view.get();
    if (isFirstTimeLoading) {
        if (section != nullptr) {
            section->hideLoadingView();
        }
        isFirstTimeLoading = false;
    }
    if (meta && totalPageOf(meta) > 0) {
        totalPage = totalPageOf(meta);
    }
    if (section != nullptr) {
        section->reloadItems();
    }
    isWaiting = false;
    page += 1;
}

void HomeHorizontalCellPresenter::hideEmptySection() {
    // Only a lineup that never delivered a page leaves the home page; after that a failed page
    // keeps the cards, and the request stays marked so that no further page is asked for.
    if (!isFirstTime || page > 1) {
        return;
    }
    isFirstTime = false;
    isWaiting = false;
    auto* section = view.get();
    if (section != nullptr) {
        section->hideLoadingView();
    }
    if (entity && entity->header) {
        entity->header->isContentAvailable = false;
    }
    if (section != nullptr) {
        section->reloadItems();
        section->removeSection();
    }
}

} // namespace orvo
