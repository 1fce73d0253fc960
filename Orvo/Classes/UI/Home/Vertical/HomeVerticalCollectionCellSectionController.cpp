/*
 * Connects one section of the home list to a nested list of cards. The home list hands over the
 * lineup through didUpdateToObject, and configuring the cell attaches the nested adapter and
 * starts the first page. When the presenter reports a page, the home list is diffed for the new
 * section height and the nested list follows shortly after. Cards report back through the delegate
 * methods, which pass navigation on to the home page and let the row size change. The presenter's
 * state is the single source for the cards, the sizes and the header and footer.
 */
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellSectionController.hpp"

#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCell.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellInteractor.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionFooterView.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalLineupViewController.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <iostream>

namespace orvo {

using platform::UICollectionViewFlowLayout;

// cellSize reads screenSize, so screenSize has to stay declared first in the class: members are
// initialised in declaration order, not in the order of this list. The height of 190 holds until
// updateCellSize computes one from the width.
HomeVerticalCollectionCellSectionController::HomeVerticalCollectionCellSectionController()
    : screenSize(platform::UIScreen::main().bounds()), cellSize{screenSize.size.width, 190} {
    supplementaryViewSource = this;
}

std::shared_ptr<HomeVerticalCollectionCellSectionController>
HomeVerticalCollectionCellSectionController::build(HomeNewSectionControllerDelegate* home,
                                                   std::int64_t length) {
    auto controller = std::make_shared<HomeVerticalCollectionCellSectionController>();
    auto interactor = std::make_shared<HomeVerticalCollectionCellInteractor>();
    auto presenter = std::make_shared<HomeVerticalCollectionCellPresenter>(length);
    // Ownership runs one way, from controller to presenter to interactor. The links back, view and
    // output, are weak, so the three form no cycle and go away with the controller.
    presenter->view = static_cast<HomeVerticalCollectionCellViewProtocol*>(controller.get());
    presenter->interactor = interactor;
    controller->presenter = presenter;
    controller->delegate = home;
    interactor->output = presenter;
    return controller;
}

// The adapter is made on first use rather than in the constructor because it takes the view
// controller, which a section controller has only once it belongs to a list. Later calls return
// the same adapter, so the nested list keeps its diffing state when the cell is configured again.
kits::listdiff::ListAdapter& HomeVerticalCollectionCellSectionController::listAdapter() {
    if (!listAdapter_) {
        listAdapter_ = std::make_shared<kits::listdiff::ListAdapter>(
            std::make_shared<kits::listdiff::ListAdapterUpdater>(), viewController());
        listAdapter_->setDataSource(this);
    }
    return *listAdapter_;
}

void HomeVerticalCollectionCellSectionController::didUpdateToObject(
    const kits::listdiff::ListDiffablePtr& object) {
    if (presenter) {
        // The const is cast away because the presenter writes header and footer flags into the
        // home page's own object; a copy would leave the home page with stale flags. An object of
        // another type becomes a null entity, which the other methods check for.
        presenter->show(std::const_pointer_cast<HomeVerticalCollectionCellEntity>(
            std::dynamic_pointer_cast<const HomeVerticalCollectionCellEntity>(object)));
    }
}

platform::CGSize HomeVerticalCollectionCellSectionController::sizeForItem(int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    // Each card's row is the card and its row's inset: the column holds them all, so that the last
    // card is not cut by a column that does not scroll.
    const double rows = presenter ? static_cast<double>(presenter->state().cards.size()) : 1.0;
    const auto& inset = HorizontalSliderCollectionCellSectionController::rowInset;
    const double height = (cellSize.height + inset.top + inset.bottom) * rows;
    // Before the first page there are no cards and the height would be 0. One point is returned
    // instead so that the item keeps an area, since its cell is what starts the loading in
    // cellForItem.
    return {context->containerSize().width, height == 0 ? 1.0 : height};
}

std::shared_ptr<platform::UICollectionViewCell>
HomeVerticalCollectionCellSectionController::cellForItem(int index) {
    auto cell = dequeueCell<HomeVerticalCollectionCell>(*this, index);
    if (!presenter || !presenter->state().entity) {
        return cell;
    }
    if (auto* list = cell->collectionView.get()) {
        // The home list may hand out a different cell each time, so the single adapter is pointed
        // at the list of the current one.
        listAdapter().setCollectionView(list);
    }
    cell->bind();
    // Comes last, so that the list is attached and the card's interface file registered before an
    // answer can bring cards. Repeated calls for the same lineup are filtered in the presenter.
    presenter->loadFirstPage();
    return cell;
}

std::vector<std::string> HomeVerticalCollectionCellSectionController::supportedElementKinds() const {
    return {UICollectionViewFlowLayout::elementKindSectionHeader,
            UICollectionViewFlowLayout::elementKindSectionFooter};
}

// Header and footer views are reused between sections, so the tap handler and the show-more
// handler are replaced when this section binds the view. A view of an unexpected class is returned
// unbound, and an unknown kind or a missing context gives an empty view.
std::shared_ptr<platform::UICollectionReusableView>
HomeVerticalCollectionCellSectionController::viewForSupplementaryElement(const std::string& kind, int index) {
    auto* context = collectionContext();
    const auto* entity = presenter ? presenter->state().entity.get() : nullptr;
    if (context != nullptr && kind == UICollectionViewFlowLayout::elementKindSectionHeader) {
        auto view = context->dequeueReusableSupplementaryViewFromNib(kind, "HomeHeaderView", *this, index);
        auto header = std::dynamic_pointer_cast<HomeHeaderView>(view);
        if (header && entity != nullptr && entity->header) {
            header->bind(*entity->header);
            header->setOnTap(lineupPageOpener(*entity));
        }
        return view;
    }
    if (context != nullptr && kind == UICollectionViewFlowLayout::elementKindSectionFooter) {
        auto view = context->dequeueReusableSupplementaryViewFromNib(kind, "HomeVerticalCollectionFooterView",
                                                                     *this, index);
        auto footer = std::dynamic_pointer_cast<HomeVerticalCollectionFooterView>(view);
        if (!footer) {
            return view;
        }
        if (entity != nullptr && entity->footer) {
            footer->bind(*entity->footer);
            if (auto* button = footer->showMoreButton.get()) {
                button->setHidden(entity->footer->isHidden != false);
            }
        }
        // The closure is stored in a view that may outlive this section, so it holds the presenter
        // weakly and a late tap does nothing.
        std::weak_ptr<HomeVerticalCollectionCellPresenter> weakPresenter = presenter;
        footer->didSelectShowMore = [weakPresenter] {
            if (auto target = weakPresenter.lock()) {
                target->loadNextPage();
            }
        };
        return view;
    }
    std::cerr << "default\n";
    return std::make_shared<platform::UICollectionReusableView>(platform::CGRect{});
}

// A hidden header or footer is given height 0 instead of being left out, because
// supportedElementKinds names both kinds regardless of state. The flags come from the presenter: a
// failed first page collapses both, and a complete lineup collapses the footer. An entity without
// a footer still gets 60 points, which is the case until the first page creates one.
platform::CGSize
HomeVerticalCollectionCellSectionController::sizeForSupplementaryView(const std::string& kind, int) {
    auto* context = collectionContext();
    if (context == nullptr) {
        return {};
    }
    const double width = context->containerSize().width;
    const auto* entity = presenter ? presenter->state().entity.get() : nullptr;
    if (kind == UICollectionViewFlowLayout::elementKindSectionHeader) {
        const bool hidden =
            entity != nullptr && entity->header && entity->header->isContentAvailable == false;
        return {width, hidden ? 0.0 : 40.0};
    }
    if (kind == UICollectionViewFlowLayout::elementKindSectionFooter) {
        const bool hidden = entity != nullptr && entity->footer && entity->footer->isShow == false;
        return {width, hidden ? 0.0 : 60.0};
    }
    std::cerr << "default\n";
    return {width, 1};
}

kits::listdiff::ListDiffableList
HomeVerticalCollectionCellSectionController::objects(kits::listdiff::ListAdapter&) {
    // The nested adapter reads the cards when it performs its updates, so appending to the state
    // shows nothing until reloadItems runs.
    return presenter ? presenter->state().cards : kits::listdiff::ListDiffableList{};
}

kits::listdiff::ListSectionControllerPtr
HomeVerticalCollectionCellSectionController::sectionControllerFor(kits::listdiff::ListAdapter&,
                                                                  const kits::listdiff::ListDiffablePtr&) {
    return makeItemSectionController();
}

std::shared_ptr<HorizontalSliderCollectionCellSectionController>
HomeVerticalCollectionCellSectionController::makeItemSectionController() {
    auto card = std::make_shared<HorizontalSliderCollectionCellSectionController>();
    // Cards reach the home page through this controller: it is their delegate, and it forwards
    // pushes and web links to its own.
    card->delegate = static_cast<HomeVerticalCollectionCellSectionDelegate*>(this);
    return card;
}

std::function<void()> HomeVerticalCollectionCellSectionController::lineupPageOpener(
    const HomeVerticalCollectionCellEntity& entity) {
    // The lineup's values are copied now, so the tap does not depend on the entity still existing.
    // Missing values become 0 or an empty text, while the address stays optional.
    HomeVerticalLineupViewController::Lineup lineup{entity.id.value_or(0), entity.title.value_or(""),
                                                    entity.contentType.value_or(""), entity.apiUrl};
    platform::WeakRef<HomeVerticalCollectionCellSectionController> self(this);
    return [self, lineup] {
        if (self) {
            self->pushScreen(std::make_shared<HomeVerticalLineupViewController>(lineup), true);
        }
    };
}

void HomeVerticalCollectionCellSectionController::reloadItems() {
    platform::WeakRef<HomeVerticalCollectionCellSectionController> self(this);
    platform::RunLoop::main().asyncAfter(0.1, [self] {
        // The member is tested directly, not through listAdapter(), so that a reload does not
        // create an adapter for a section whose cell was never configured. The weak reference
        // covers a section removed during the delay.
        if (self && self->listAdapter_) {
            self->listAdapter_->performUpdates(false);
        }
    });
}

void HomeVerticalCollectionCellSectionController::updateHomeList() {
    if (auto* home = delegate.get()) {
        home->updateList();
    }
}

void HomeVerticalCollectionCellSectionController::removeSection() {
    auto* home = delegate.get();
    if (home != nullptr && presenter && presenter->state().entity) {
        // The entity tells the home page which section to drop; the list update that follows makes
        // the removal visible.
        home->removeEmptySection(*presenter->state().entity);
        home->updateList();
    }
}

void HomeVerticalCollectionCellSectionController::pushScreen(
    std::shared_ptr<platform::UIViewController> screen, bool animated) {
    if (auto* home = delegate.get()) {
        home->pushScreen(std::move(screen), animated);
    }
}

void HomeVerticalCollectionCellSectionController::openWebLink(const std::string& link,
                                                              std::int64_t mandatoryLogin,
                                                              const std::string& displayType) {
    if (auto* home = delegate.get()) {
        home->openWebLink(link, mandatoryLogin, displayType);
    }
}

void HomeVerticalCollectionCellSectionController::updateCellSize(bool withTextArea) {
    // Rows are as high as the highest card: once a card keeps its text area, every row does. (A row
    // height that followed the card configured last would flip between two heights, each change
    // reloading the cards that change it back.)
    rowsHaveTextArea_ = rowsHaveTextArea_ || withTextArea;
    // On a 390 point wide screen with the default insets and spacing this is 390 - 25 - 16 = 349
    // for one column. The 16:9 picture is then 196.3125 high, and a row with a text area 269.3125.
    const double width =
        (screenSize.size.width - (contentInsets.left + contentInsets.right) - 2 * itemLineSpacing) /
        numberOfColumns;
    const platform::CGSize size{width, width * 9 / 16 + (rowsHaveTextArea_ ? 73 : 0)};
    // An unchanged size must stop here: updating both lists configures cards again, and they may
    // report their size once more.
    if (size.width == cellSize.width && size.height == cellSize.height) {
        return;
    }
    cellSize = size;
    // The home list needs the new section height as well as the nested list its new rows, so both
    // are updated after cellSize is stored.
    updateHomeList();
    reloadItems();
}

} // namespace orvo
