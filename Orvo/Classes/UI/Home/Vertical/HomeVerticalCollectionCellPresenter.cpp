/*
 * Pages through a lineup and turns each answer into cards appended to one shared state. A load
 * goes through request, which picks the lineup query or the custom address; the answer comes back
 * through lineupPageLoaded, customPageLoaded or hideEmptySection. Both success paths add cards,
 * update the footer and finish in pageDone, which notifies the section and advances the page
 * number. The lastPage state lets one request run at a time, and the header and footer flags are
 * written into the entity shared with the home page.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellPresenter.hpp"

#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalMapping.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderMapping.hpp"

namespace orvo {

// Runs each time the cell is configured, so it must be harmless when repeated: after a delivered
// page the number is above 1, after a failed first page the flag is set, and while the first page
// is on its way request refuses. The title is refreshed before these checks, so cards made later
// carry the current one.
void HomeVerticalCollectionCellPresenter::loadFirstPage() {
    const auto& entity = state_.entity;
    state_.clusterName = entity && entity->header ? entity->header->title.value_or("") : std::string();
    if (state_.isFailedFirstTime || state_.page != 1) {
        return;
    }
    request();
}

void HomeVerticalCollectionCellPresenter::loadNextPage() {
    if (state_.entity && state_.entity->footer) {
        state_.entity->footer->isHidden = true;
    }
    request();
}

void HomeVerticalCollectionCellPresenter::request() {
    if (state_.lastPage.isLoading() || !interactor) {
        return;
    }
    // Marked before the call goes out: if the answer arrived within the call, marking afterwards
    // would overwrite its result and block every later request.
    state_.lastPage = LoadState<std::size_t>::loading();
    const auto& entity = state_.entity;
    if (isCustom()) {
        interactor->fetchCustomPage(entity->apiUrl.value_or(""), state_.page, state_.length);
    } else {
        // A lineup without an id, or no lineup at all, is asked for as id 0.
        interactor->fetchLineupPage(entity && entity->id ? *entity->id : 0, state_.page);
    }
}

void HomeVerticalCollectionCellPresenter::lineupPageLoaded(LineupContentItems items,
                                                           std::optional<graphql::MetaData> meta) {
    const std::string base = sliderImageBase(meta);
    const auto& entity = state_.entity;
    auto& cards = state_.cards;
    const SliderLineup lineup{entity ? entity->title : std::nullopt,
                              entity ? std::optional<std::string>(entity->type) : std::nullopt,
                              state_.clusterName};
    if (items) {
        for (const auto& item : *items) {
            if (!item) {
                continue;
            }
            // The identifier is the card's position over all pages: with 10 cards held, the next
            // one gets 10. Items that are null or give no card use up no number, so the sequence
            // has no gaps.
            const auto identifier = static_cast<std::int64_t>(cards.size());
            if (auto card = sliderItemOf(*item, base, lineup, identifier)) {
                cards.push_back(horizontalSliderCard(*card));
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
        // An answer without data adds no cards and keeps the page number, but it has to end the
        // loading state or request would turn down every later call.
        state_.lastPage = LoadState<std::size_t>::loaded(state_.cards.size());
        return;
    }
    const auto& entity = state_.entity;
    auto& cards = state_.cards;
    state_.totalPage =
        model.meta && model.meta->pagination ? model.meta->pagination->totalPage.value_or(1) : 1;
    const std::string base = (model.meta ? model.meta->imagePath : std::string("-")) + "500";
    for (const auto& row : *model.data) {
        // A missing id counts as 0 in the key. A row whose pair was already seen, on this page or
        // an earlier one, is skipped, so overlapping pages do not show a card twice.
        const std::pair<std::int64_t, std::int64_t> key{row.contentId.value_or(0), row.programId.value_or(0)};
        if (!seenRows_.insert(key).second) {
            continue;
        }
        const auto identifier = static_cast<std::int64_t>(cards.size());
        cards.push_back(horizontalSliderCard(row, base, entity ? entity->title : std::nullopt, identifier));
    }
    std::optional<std::int64_t> total;
    if (model.meta && model.meta->pagination) {
        total = model.meta->pagination->total;
    }
    // The model is moved away here, so everything read from it, the total included, must be taken
    // before this line.
    state_.contentModel = std::move(model);
    updateFooter(total);
    if (entity && entity->header) {
        entity->header->isContentAvailable = true;
    }
    pageDone();
}

void HomeVerticalCollectionCellPresenter::updateFooter(std::optional<std::int64_t> total) {
    const auto& entity = state_.entity;
    if (!entity) {
        return;
    }
    auto& footer = entity->footer;
    if (!footer) {
        footer = HomeVerticalCollectionFooterEntity{entity->id, false, false};
    }
    const auto count = static_cast<std::int64_t>(state_.cards.size());
    // With a total of 12 the footer shows at 5 cards and goes at 12; with a total of 2, or none
    // given, it does not show.
    footer->isShow = total && *total > 2 && count < *total;
    footer->isHidden = false;
}

// The page number moves only here, after a success. A page above 1 therefore means that something
// was delivered, which loadFirstPage and hideEmptySection both rely on.
void HomeVerticalCollectionCellPresenter::pageDone() {
    if (auto* section = view.get()) {
        section->updateHomeList();
        section->reloadItems();
    }
    state_.lastPage = LoadState<std::size_t>::loaded(state_.cards.size());
    state_.page += 1;
}

void HomeVerticalCollectionCellPresenter::hideEmptySection() {
    state_.lastPage = LoadState<std::size_t>::failed("");
    const auto& entity = state_.entity;
    if (entity && entity->footer) {
        entity->footer->isHidden = true;
    }
    // Only a lineup that never delivered a page leaves the home page; after a later failure the
    // cards stay and the show-more button stays hidden.
    if (state_.isFailedFirstTime || state_.page > 1) {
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
    // Set before the section is told: the home list may configure the cell again during its
    // update, and with the page still at 1 loadFirstPage would otherwise repeat the failed
    // request.
    state_.isFailedFirstTime = true;
    if (auto* section = view.get()) {
        section->updateHomeList();
        section->removeSection();
    }
}

} // namespace orvo
