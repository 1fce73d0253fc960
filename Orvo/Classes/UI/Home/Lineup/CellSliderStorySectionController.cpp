/*
 * Wires the story strip's section to a presenter and an interactor, and sizes it by the
 * availability flag on the entity. The list's update stores the entity in the presenter, and
 * sizing and cell creation read it from there. Handing out a cell first replays the groups the
 * presenter holds and then may send a new request through the interactor. The presenter comes from
 * build and is used without a null check, so the list must not call in before it is set.
 */
#include "Classes/UI/Home/Lineup/CellSliderStorySectionController.hpp"

#include "Classes/UI/Home/Lineup/CellSliderStory.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryInteractor.hpp"
#include "Extension/Extension+ListSectionController.hpp"

namespace orvo {

std::shared_ptr<CellSliderStorySectionController>
CellSliderStorySectionController::build(HomeNewSectionControllerDelegate* home, bool isSubCategory,
                                        std::int64_t categoryId) {
    auto controller = std::make_shared<CellSliderStorySectionController>();
    controller->isSubCategory = isSubCategory;
    controller->categoryId = categoryId;
    controller->delegateHome = home;
    auto presenter = std::make_shared<CellSliderStoryPresenter>();
    auto interactor = std::make_shared<CellSliderStoryInteractor>();
    interactor->output = presenter;
    presenter->interactor = interactor;
    presenter->delegate = home;
    controller->presenter = presenter;
    return controller;
}

void CellSliderStorySectionController::didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) {
    // An object of another class casts to null and clears the presenter's entity: the section is
    // then 1 point high and its cell comes back unconfigured.
    auto entity = std::dynamic_pointer_cast<const CellSliderStoryEntity>(object);
    // The interactor writes the entity's availability, as the home list keeps it.
    presenter->entity = std::const_pointer_cast<CellSliderStoryEntity>(entity);
}

platform::CGSize CellSliderStorySectionController::sizeForItem(int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    const auto& entity = presenter->entity;
    // An availability not yet decided counts as false here but as true in cellForItem, so a new
    // section is 1 point high and still asks for its stories.
    const bool available = entity && entity->isStoryCellAvailable.value_or(false);
    return {context->containerSize().width, available ? kHeight : 1.0};
}

std::shared_ptr<platform::UICollectionViewCell> CellSliderStorySectionController::cellForItem(int index) {
    auto cell = dequeueCell<CellSliderStory>(*this, index);
    const auto& entity = presenter->entity;
    if (!entity) {
        return cell;
    }
    cell->delegate = viewController();
    cell->delegateHandler = this;
    presenter->cellSliderStoryDelegate = cell.get();
    // Replays the held groups only into a strip without story data, so a cell that already shows
    // its stories is not filled again.
    if (!presenter->groups.empty() && presenter->meta && cell->sliderStory && !cell->sliderStory->storyData) {
        cell->showStories(presenter->groups, *presenter->meta);
    }
    // Asked each time the cell is handed out (scrolled back, re-diffed) while the section is
    // available; the strip keeps the first groups it received.
    if (entity->isStoryCellAvailable.value_or(true) && presenter->interactor) {
        presenter->interactor->fetchStories(0, 0, isSubCategory, categoryId);
    }
    return cell;
}

void CellSliderStorySectionController::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    if (auto* home = delegateHome.get()) {
        home->openLineupItem(entity);
    }
}

} // namespace orvo
