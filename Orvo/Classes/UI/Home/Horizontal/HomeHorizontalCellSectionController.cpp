/*
 * Runs one lineup section of the home list and, inside its single cell, a second list whose
 * sections are the cards. The home list hands over the entity, then asks for the cell, which
 * attaches the nested adapter and makes the presenter load page 1. Delivered pages come back
 * through reloadItems, which diffs the nested list against the presenter's cards. Scroll and
 * display events of the nested list go to the presenter, which may ask for another page, while
 * taps on cards are passed up to the home page.
 */
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellSectionController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellInteractor.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

namespace orvo {

HomeHorizontalCellSectionController::HomeHorizontalCellSectionController() {
    supplementaryViewSource = this;
    // Five points between lines of this section.
    minimumLineSpacing = 5;
}

// Ownership runs one way, from controller to presenter to interactor. The links back are weak, so
// the three form no cycle, and the caller has to keep the returned controller alive.
std::shared_ptr<HomeHorizontalCellSectionController>
HomeHorizontalCellSectionController::build(HomeNewSectionControllerDelegate* home) {
    auto controller = std::make_shared<HomeHorizontalCellSectionController>();
    auto interactor = std::make_shared<HomeHorizontalCellInteractor>();
    auto presenter = std::make_shared<HomeHorizontalCellPresenter>();
    presenter->view = static_cast<HomeHorizontalCellViewProtocol*>(controller.get());
    presenter->interactor = interactor;
    controller->presenter = presenter;
    controller->delegate = home;
    interactor->output = presenter;
    return controller;
}

// The adapter is built on first use with the view controller of that moment, then kept, so a cell
// handed over later is served by the same adapter.
kits::listdiff::ListAdapter& HomeHorizontalCellSectionController::listAdapter() {
    if (!listAdapter_) {
        listAdapter_ = std::make_shared<kits::listdiff::ListAdapter>(
            std::make_shared<kits::listdiff::ListAdapterUpdater>(), viewController());
        listAdapter_->setDataSource(this);
        listAdapter_->scrollViewDelegate = this;
        listAdapter_->collectionViewDelegate = this;
    }
    return *listAdapter_;
}

void HomeHorizontalCellSectionController::didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) {
    if (presenter) {
        // The const is cast away because the presenter later writes `isContentAvailable` into the
        // entity's header. An object of another type becomes a null entity, for which cellForItem
        // returns the cell without loading anything.
        presenter->show(std::const_pointer_cast<HomeHorizontalCellEntity>(
            std::dynamic_pointer_cast<const HomeHorizontalCellEntity>(object)));
    }
}

platform::CGSize HomeHorizontalCellSectionController::sizeForItem(int) {
    auto* context = collectionContext();
    return context ? platform::CGSize{context->containerSize().width, 190} : platform::CGSize{};
}

std::shared_ptr<platform::UICollectionViewCell> HomeHorizontalCellSectionController::cellForItem(int index) {
    auto cell = dequeueCell<HomeHorizontalCell>(*this, index);
    if (!presenter || !presenter->state().entity) {
        return cell;
    }
    if (auto* list = cell->collectionView.get()) {
        list->setShowsHorizontalScrollIndicator(false);
        listAdapter().setCollectionView(list);
    }
    cell->setupCollectionView();
    // Must precede loadFirstPage, which calls showLoadingView straight back on this controller;
    // without the cell set here the spinner would not reach it.
    delegateLoading = cell.get();
    presenter->loadFirstPage();
    return cell;
}

std::vector<std::string> HomeHorizontalCellSectionController::supportedElementKinds() const {
    return {platform::UICollectionViewFlowLayout::elementKindSectionHeader};
}

std::shared_ptr<platform::UICollectionReusableView>
HomeHorizontalCellSectionController::viewForSupplementaryElement(const std::string& kind, int index) {
    auto* context = collectionContext();
    if (context == nullptr) {
        platform::fatalError("Can't create HomeHeaderView");
    }
    auto header = std::dynamic_pointer_cast<HomeHeaderView>(
        context->dequeueReusableSupplementaryViewFromNib(kind, "HomeHeaderView", *this, index));
    // The cast also gives null when the dequeued view is of another type, so a wrong interface
    // file ends here too.
    if (!header) {
        platform::fatalError("Can't create HomeHeaderView");
    }
    if (presenter && presenter->state().entity && presenter->state().entity->header) {
        header->bind(*presenter->state().entity->header);
    }
    return header;
}

platform::CGSize HomeHorizontalCellSectionController::sizeForSupplementaryView(const std::string&, int) {
    auto* context = collectionContext();
    return context ? platform::CGSize{context->containerSize().width, 30} : platform::CGSize{};
}

kits::listdiff::ListDiffableList HomeHorizontalCellSectionController::objects(kits::listdiff::ListAdapter&) {
    // Read at the time of the diff, so one update picks up the cards of every page delivered until
    // then.
    return presenter ? presenter->state().cards : kits::listdiff::ListDiffableList{};
}

kits::listdiff::ListSectionControllerPtr
HomeHorizontalCellSectionController::sectionControllerFor(kits::listdiff::ListAdapter&,
                                                          const kits::listdiff::ListDiffablePtr& object) {
    // The object is only checked here; the card's controller receives it through its own
    // didUpdateToObject.
    if (!std::dynamic_pointer_cast<const SliderHomeHorizontalCellEntity>(object)) {
        platform::fatalError("can't find section controller for current cell entity");
    }
    auto card = std::make_shared<SliderHomeHorizontalCellSectionController>();
    // The cast picks the delegate base, since this class has several, and the card reaches the
    // home page through it.
    card->delegate = static_cast<HomeHorizontalItemSectionDelegate*>(this);
    return card;
}

// While the flag is set, cards about to show move the remembered position instead of causing a
// scroll back.
void HomeHorizontalCellSectionController::scrollViewDidScroll(platform::UIScrollView&) {
    if (presenter) {
        presenter->setScrolling(true);
    }
}

void HomeHorizontalCellSectionController::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    AnalyticManager::shared().logHomepageScrollVertical();
    if (presenter) {
        // Clears the flag, so the next card about to show makes willDisplayItem answer true and
        // the row is centred on the remembered card.
        presenter->setScrolling(false);
    }
}

void HomeHorizontalCellSectionController::willDisplayCell(platform::UICollectionView& collectionView,
                                                          platform::UICollectionViewCell&,
                                                          platform::IndexPath indexPath) {
    if (presenter && presenter->willDisplayItem(indexPath.section)) {
        // Each card is a section of its own, so the position goes into the section and the item is
        // 0: index 4 becomes {4, 0}.
        collectionView.scrollToItem({static_cast<int>(presenter->state().index), 0},
                                    platform::scrollPositionCenteredHorizontally, false);
    }
}

void HomeHorizontalCellSectionController::reloadItems() {
    // Held weakly, since the section may be gone when the main queue reaches the block. Deferring
    // the diff also lets the presenter finish its paging state after it calls reloadItems.
    platform::WeakRef<HomeHorizontalCellSectionController> self(this);
    platform::RunLoop::main().async([self] {
        if (self && self->listAdapter_) {
            self->listAdapter_->performUpdates(false);
        }
    });
}

void HomeHorizontalCellSectionController::showLoadingView() {
    if (auto* cell = delegateLoading.get()) {
        cell->showLoadingView();
    }
}

void HomeHorizontalCellSectionController::hideLoadingView() {
    if (auto* cell = delegateLoading.get()) {
        cell->hideLoadingView();
    }
}

void HomeHorizontalCellSectionController::removeSection() {
    auto* home = delegate.get();
    if (home != nullptr && presenter && presenter->state().entity) {
        // The section is dropped first, so that the update that follows diffs a list without it.
        home->removeEmptySection(*presenter->state().entity);
        home->updateList();
    }
}

void HomeHorizontalCellSectionController::openContent(const LandscapeLargeCollectionCellEntity& item) {
    // Without a home page the tap ends here.
    if (auto* home = delegate.get()) {
        home->openLineupItem(item);
    }
}

void HomeHorizontalCellSectionController::pushScreen(std::shared_ptr<platform::UIViewController> screen,
                                                     bool animated) {
    if (auto* home = delegate.get()) {
        home->pushScreen(std::move(screen), animated);
    }
}

} // namespace orvo
