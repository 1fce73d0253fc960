#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellPresenter.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalMapping.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderMapping.hpp"

namespace orvo {

void HomeVerticalCollectionCellPresenter::loadFirstPage() {
    clusterName = entity && entity->header ? entity->header->title.value_or("") : std::string();
    if (isFailedFirstTime || page != 1) {
        return;
    }
    request();
}

void HomeVerticalCollectionCellPresenter::loadNextPage() {
    if (entity && entity->footer) {
        entity->footer->isHidden = true;
    }
    request();
}

void HomeVerticalCollectionCellPresenter::request() {
    if (isWaiting || !interactor) {
        return;
    }
    isWaiting = true;
    if (isCustom()) {
        interactor->fetchCustomPage(entity->apiUrl.value_or(""), page, length);
    } else {
        interactor->fetchLineupPage(entity && entity->id ? *entity->id : 0, page);
    }
}

void HomeVerticalCollectionCellPresenter::lineupPageLoaded(LineupContentItems items,
                                                           std::optional<graphql::MetaData> meta) {
    const std::string base = sliderImageBase(meta);
    const SliderLineup lineup{entity ? entity->title : std::nullopt,
                              entity ? std::optional<std::string>(entity->type) : std::nullopt, clusterName};
    if (items) {
        for (const auto& item : *items) {
            if (!item) {
                continue;
            }
            const auto identifier = static_cast<std::int64_t>(sectionViewModels.size());
            if (auto card = sliderItemOf(*item, base, lineup, identifier)) {
                sectionViewModels.push_back(horizontalSliderCard(*card));
            }
        }
    }
    std::optional<std::int64_t> total;
    if (meta) {
        if (const auto pagination = meta->fragments().paginationData().pagination()) {
            total = pagination->total();
        }
    }
    updateFooter(total);
    pageDone();
}

void HomeVerticalCollectionCellPresenter::customPageLoaded(HomePageContentModel model) {
    if (!model.data) {
        isWaiting = false;
        return;
    }
    totalPage = model.meta && model.meta->pagination ? model.meta->pagination->totalPage.value_or(1) : 1;
    const std::string base = (model.meta ? model.meta->imagePath : std::string("-")) + "500";
    for (const auto& row : *model.data) {
        const std::pair<std::int64_t, std::int64_t> key{row.contentId.value_or(0), row.programId.value_or(0)};
        if (!seenRows_.insert(key).second) {
            continue;
        }
        const auto identifier = static_cast<std::int64_t>(sectionViewModels.size());
        sectionViewModels.push_back(
            horizontalSliderCard(row, base, entity ? entity->title : std::nullopt, identifier));
    }
    std::optional<std::int64_t> total;
    if (model.meta && model.meta->pagination) {
        total = model.meta->pagination->total;
    }
    contentModel = std::move(model);
    updateFooter(total);
    if (entity && entity->header) {
        entity->header->isContentAvailable = true;
    }
    pageDone();
}

void HomeVerticalCollectionCellPresenter::updateFooter(std::optional<std::int64_t> total) {
    if (!entity) {
        return;
    }
    auto& footer = entity->footer;
    if (!footer) {
        footer = HomeVerticalCollectionFooterEntity{entity->id, false, false};
    }
    const auto count = static_cast<std::int64_t>(sectionViewModels.size());
    footer->isShow = total && *total > 2 && count < *total;
    footer->isHidden = false;
}

void HomeVerticalCollectionCellPresenter::pageDone() {
    if (auto* section = view.get()) {
        section->updateHomeList();
        section->reloadItems();
    }
    isWaiting = false;
    page += 1;
}

void HomeVerticalCollectionCellPresenter::hideEmptySection() {
    isWaiting = false;
    if (entity && entity->footer) {
        entity->footer->isHidden = true;
    }
    // Only a lineup that never delivered a page leaves the home page; after a later failure the
    // cards stay and the show-more button stays hidden.
    if (isFailedFirstTime || page > 1) {
        return;
    }
    if (entity) {
        entity->isContentAvailable = false;
        if (entity->header) {
            entity->header->isContentAvailable = false;
        }
        if (entity->footer) {
            entity->footer->isShow = false;
        }
    }
    isFailedFirstTime = true;
    if (auto* section = view.get()) {
        section->updateHomeList();
        section->removeSection();
    }
}

} // namespace orvo
