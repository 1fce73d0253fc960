/*
 * Connects the portrait-short row to the story viewer. A tap is deferred to the main queue, then
 * the row's cards are collected into a list of groups and the viewer is presented at the tapped
 * one. The cards' identifiers are kept in that same order, so that when the viewer reports a group
 * by index, the matching card can be found, marked as watched and moved to the end even though the
 * row has changed order since.
 */
#include "Classes/UI/Home/Lineup/PortraitShortSectionController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionInteractor.hpp"
#include "Classes/UI/Home/Lineup/StoryViewerOpening.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <algorithm>

namespace orvo {

using PortraitShortCard = LineupItemEntity<PortraitShortFamily>;

std::shared_ptr<PortraitShortSectionController>
PortraitShortSectionController::build(HomeNewSectionControllerDelegate* home) {
    return LineupSectionController<PortraitShortFamily>::build<LineupSectionInteractor<PortraitShortFamily>,
                                                               PortraitShortSectionController>(home);
}

// Only the programme id and a weak reference go into the queued call, so the section may be
// destroyed before it runs; the row is read afresh at that point.
void PortraitShortSectionController::handleItemTap(const std::optional<PortraitShortItem>& item) {
    if (!item || !item->storyData) {
        return;
    }
    const auto programId = item->storyData->program_id();
    platform::WeakRef<PortraitShortSectionController> self(this);
    platform::RunLoop::main().async([self, programId] {
        if (auto* section = self.get()) {
            section->openStories(programId);
        }
    });
}

std::shared_ptr<IGStoryPreviewController>
PortraitShortSectionController::openStories(std::optional<std::int64_t> programId) {
    if (!presenter) {
        return nullptr;
    }
    std::vector<graphql::StoryData> groups;
    std::vector<std::int64_t> order;
    int start = -1;
    for (const auto& object : presenter->sectionViewModels) {
        const auto* card = dynamic_cast<const PortraitShortCard*>(object.get());
        if (card == nullptr || !card->item || !card->item->storyData) {
            continue;
        }
        // The start index counts collected groups, not cards, because cards without a group are
        // skipped. For programme ids 7, 9, 9 and a tap on 9 it is 1, the first match; with no
        // match the viewer starts at 0.
        if (start < 0 && card->item->storyData->program_id() == programId) {
            start = static_cast<int>(groups.size());
        }
        groups.push_back(*card->item->storyData);
        order.push_back(card->identifier);
    }
    viewModel.storiesDataModel = groups;
    viewModel.meta = presenter->entity ? presenter->entity->metaData : std::nullopt;
    auto viewer =
        presentStoryViewer(viewModel, viewController(), std::max(start, 0), this,
                           [&groups](IGStoryPreviewController& shown) { shown.storiesDataModel = groups; });
    // The groups are moved away only here, after the call whose callback refers to them. If no
    // viewer opened, the identifiers of the previous one stay in place.
    if (viewer) {
        storiesModel = std::move(groups);
        viewerOrder_ = std::move(order);
    }
    return viewer;
}

void PortraitShortSectionController::storyGroupViewed(int index) {
    if (!presenter || index < 0 || static_cast<std::size_t>(index) >= viewerOrder_.size()) {
        return;
    }
    // The index refers to the order at opening, not to the present row. With identifiers 10, 11,
    // 12, viewing index 0 makes the row 11, 12, 10; index 1 still means 11 and gives 12, 10, 11.
    const std::int64_t key = viewerOrder_[static_cast<std::size_t>(index)];
    auto& cards = presenter->sectionViewModels;
    const auto found = std::find_if(cards.begin(), cards.end(), [key](const auto& object) {
        const auto* card = dynamic_cast<const PortraitShortCard*>(object.get());
        return card != nullptr && card->identifier == key;
    });
    if (found == cards.end()) {
        return;
    }
    // A new card object with the watched flag, so the row redraws it at its new place.
    auto watched = std::make_shared<PortraitShortCard>(*dynamic_cast<const PortraitShortCard*>(found->get()));
    if (watched->item) {
        watched->item->isOpened = true;
    }
    // Erasing invalidates the iterator, so the copy has to be made before this.
    cards.erase(found);
    cards.push_back(std::move(watched));
    reloadItems();
}

void PortraitShortSectionController::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    if (auto* home = delegate.get()) {
        home->openLineupItem(entity);
    }
}

} // namespace orvo
