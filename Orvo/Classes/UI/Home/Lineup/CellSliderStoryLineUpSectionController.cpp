/*
 * Wires up the story line-up section and answers the list's questions about its cell and header.
 * build creates the presenter and interactor, didUpdateToObject hands the entity to the presenter,
 * and sizes and header content are then read from the presenter's state. Handing out the cell is
 * what triggers the request for stories.
 */
#include "Classes/UI/Home/Lineup/CellSliderStoryLineUpSectionController.hpp"

#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

namespace orvo {

std::shared_ptr<CellSliderStoryLineUpSectionController>
CellSliderStoryLineUpSectionController::build(HomeNewSectionControllerDelegate* home,
                                              std::int64_t homePageId) {
    auto controller = std::make_shared<CellSliderStoryLineUpSectionController>();
    controller->homePageId = homePageId;
    controller->delegateHome = home;
    // The controller serves as its own header source; the list gets the header's kind, view and
    // size from the methods below.
    controller->supplementaryViewSource = controller.get();
    auto presenter = std::make_shared<CellSliderStoryLineUpPresenter>();
    auto interactor = std::make_shared<CellSliderStoryLineUpInteractor>();
    // The controller owns the presenter and the presenter owns the interactor. The link back is
    // weak, so the three do not keep each other alive.
    interactor->output = presenter;
    presenter->interactor = interactor;
    presenter->delegate = home;
    controller->presenter = presenter;
    return controller;
}

void CellSliderStoryLineUpSectionController::didUpdateToObject(
    const kits::listdiff::ListDiffablePtr& object) {
    // The presenter writes the entity's availability, as the home list keeps it.
    presenter->show(std::const_pointer_cast<CellSliderStoryLineUpEntity>(
        std::dynamic_pointer_cast<const CellSliderStoryLineUpEntity>(object)));
}

platform::CGSize CellSliderStoryLineUpSectionController::sizeForItem(int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    // In a container 390 points wide this gives 390 × 157 while available and 390 × 1 otherwise.
    return {context->containerSize().width, presenter->isAvailable() ? kHeight : 1.0};
}

std::shared_ptr<platform::UICollectionViewCell>
CellSliderStoryLineUpSectionController::cellForItem(int index) {
    auto cell = dequeueCell<CellSliderStoryLineUp>(*this, index);
    if (!presenter->state().entity) {
        return cell;
    }
    // Both delegates must be set before cellShown, which may draw at once: the cell passes its
    // delegate on to the strip while drawing.
    cell->delegate = viewController();
    cell->delegateHandler = this;
    presenter->cellShown(cell.get(), homePageId);
    return cell;
}

std::vector<std::string> CellSliderStoryLineUpSectionController::supportedElementKinds() const {
    return {platform::UICollectionViewFlowLayout::elementKindSectionHeader};
}

std::shared_ptr<platform::UICollectionReusableView>
CellSliderStoryLineUpSectionController::viewForSupplementaryElement(const std::string& kind, int index) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return nullptr;
    }
    auto view = context->dequeueReusableSupplementaryViewFromNib(kind, "HomeHeaderView", *this, index);
    auto header = std::dynamic_pointer_cast<HomeHeaderView>(view);
    const auto& entity = presenter->state().entity;
    // The dequeued view is returned even when there is no header to bind, so a reused one may keep
    // its earlier content.
    if (header && entity && entity->header) {
        header->bind(*entity->header);
    }
    return view;
}

platform::CGSize CellSliderStoryLineUpSectionController::sizeForSupplementaryView(const std::string&, int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    const auto& entity = presenter->state().entity;
    // The header takes 40 points unless the entity's header marks its content as unavailable,
    // which brings the height to 0. Without an entity or header it stays at 40.
    const bool collapsed = entity && entity->header && entity->header->isContentAvailable == false;
    return {context->containerSize().width, collapsed ? 0.0 : 40.0};
}

void CellSliderStoryLineUpSectionController::openContent(const LandscapeLargeCollectionCellEntity& entity) {
    // The home page does the opening; if it is gone, the tap has no effect.
    if (auto* home = delegateHome.get()) {
        home->openLineupItem(entity);
    }
}

} // namespace orvo
