/*
 * Shows one titled lineup as a single full-width cell with its own horizontal list inside, so the
 * same object is section controller to the outer home list and data source and delegate to the
 * inner one. The outer list passes in the entity, configuring the cell starts the first page
 * through the presenter, and the presenter calls back to show or hide the spinner and to reload
 * the inner list from its sectionViewModels. Card taps also arrive here and go on to the home
 * page. Differences between lineups come from Family at compile time, with optional members
 * detected by requires expressions.
 */
#pragma once

#include "Classes/UI/Home/HomeNew/HomeHeaderView.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Classes/UI/Home/Lineup/LineupColCell.hpp"
#include "Classes/UI/Home/Lineup/LineupItemSectionController.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Extension/Extension+ListSectionController.hpp"
#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListAdapterDataSource.hpp"
#include "kits/listdiff/ListAdapterUpdater.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "kits/listdiff/ListSupplementaryViewSource.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// One lineup of the home page, any family: a titled section holding one full-width cell whose
// horizontal list shows the lineup's cards, filled page by page by the section's presenter.
template <class Family>
class LineupSectionController : public kits::listdiff::ListSectionController,
                                public kits::listdiff::ListSupplementaryViewSource,
                                public kits::listdiff::ListAdapterDataSource,
                                public platform::UICollectionViewDelegate,
                                public LineupSectionViewProtocol,
                                public LineupItemTapProtocol<typename Family::Item> {
public:
    using Item = typename Family::Item;
    using Entity = LineupCellEntity<Family>;

    // Owned here, while the presenter refers back through a weak view, so the two form no cycle.
    // It stays null until build() assigns it, which is why the methods below test it first.
    std::shared_ptr<LineupSectionPresenter<Family>> presenter;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;
    // The cell configured last, where the next spinner will appear; loadingCell_ separately
    // remembers the cell whose spinner is already showing.
    platform::WeakRef<LineupColCell> delegateLoading;

    // Header requests come to this object because it names itself as the supplementary source. A
    // family without sectionInset keeps the base class's inset.
    LineupSectionController() {
        supplementaryViewSource = this;
        if constexpr (requires { Family::sectionInset; }) {
            inset = Family::sectionInset;
        }
    }

    // The nested list of the row, made on first use.
    kits::listdiff::ListAdapter& listAdapter() {
        // Waiting for first use matters because viewController() is read here, at cell
        // configuration; in the constructor the controller does not yet belong to a list.
        if (!listAdapter_) {
            listAdapter_ = std::make_shared<kits::listdiff::ListAdapter>(
                std::make_shared<kits::listdiff::ListAdapterUpdater>(), viewController());
            listAdapter_->setDataSource(this);
            // These two delegates feed the presenter's paging and position state: scroll events
            // set isScrolling, and display events reach willDisplayCell below.
            listAdapter_->scrollViewDelegate = this;
            listAdapter_->collectionViewDelegate = this;
        }
        return *listAdapter_;
    }

    // The home list.
    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override {
        // An object of another type casts to null, so the entity can be empty afterwards; the
        // cell, header and tap code check for that.
        if (presenter) {
            // The section entity is shared with the home page, which made it for this section;
            // the section marks its first page on it (countFilled).
            presenter->entity =
                std::const_pointer_cast<Entity>(std::dynamic_pointer_cast<const Entity>(object));
        }
    }
    platform::CGSize sizeForItem(int) override {
        auto* context = collectionContext();
        double width = context ? context->containerSize().width : 0;
        // The cut is taken off the container width: 390 points with a cut of 20 gives a 370-point
        // cell. Families that declare no cut fill the container.
        if constexpr (requires { Family::sectionWidthCut; }) {
            width -= Family::sectionWidthCut;
        }
        return context ? platform::CGSize{width, Family::sectionHeight} : platform::CGSize{};
    }
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override {
        auto cell = dequeueCell<LineupColCell>(*this, index);
        // With no entity the cell goes back unconfigured and no page is requested.
        if (!presenter || !presenter->entity) {
            return cell;
        }
        if (auto* list = cell->collectionView.get()) {
            list->setShowsHorizontalScrollIndicator(false);
            cell->setupCollectionView(Family::background, Family::contentInset,
                                      platform::plainTypeName<typename Family::Card>());
            // Attached on each configuration, since the dequeued cell, and with it the inner list,
            // may differ from the one used before.
            listAdapter().setCollectionView(list);
        }
        // Must come before loadFirstPage, which calls showLoadingView synchronously and looks up
        // the cell through this reference.
        delegateLoading = cell.get();
        // A countFilled of 1 means the first page has not been requested. loadFirstPage raises it
        // to 2, so configuring the cell again for the same entity sends no further request from
        // here.
        if (presenter->entity->countFilled == 1) {
            presenter->loadFirstPage();
        }
        return cell;
    }

    // Header.
    std::vector<std::string> supportedElementKinds() const override {
        return {platform::UICollectionViewFlowLayout::elementKindSectionHeader};
    }
    std::shared_ptr<platform::UICollectionReusableView> viewForSupplementaryElement(const std::string& kind,
                                                                                    int index) override {
        auto* context = collectionContext();
        if (context == nullptr) {
            return nullptr;
        }
        auto view = context->dequeueReusableSupplementaryViewFromNib(kind, "HomeHeaderView", *this, index);
        auto header = std::dynamic_pointer_cast<HomeHeaderView>(view);
        // Without header data the view is still returned, just not bound.
        if (header && presenter && presenter->entity && presenter->entity->header) {
            header->bind(*presenter->entity->header);
        }
        return view;
    }
    platform::CGSize sizeForSupplementaryView(const std::string&, int) override {
        auto* context = collectionContext();
        if (context == nullptr) {
            return {};
        }
        // The header shrinks to zero height only if header data exists and its isContentAvailable
        // equals false; a missing presenter, entity or header keeps the 40 points.
        const bool collapsed = presenter && presenter->entity && presenter->entity->header &&
                               presenter->entity->header->isContentAvailable == false;
        return {context->containerSize().width, collapsed ? 0.0 : 40.0};
    }

    // The row's nested list.
    kits::listdiff::ListDiffableList objects(kits::listdiff::ListAdapter&) override {
        // Each card entity is an object of the inner list and so gets a section of its own, which
        // is why a card's position is read from indexPath.section and not from the item number.
        return presenter ? presenter->sectionViewModels : kits::listdiff::ListDiffableList{};
    }
    kits::listdiff::ListSectionControllerPtr
    sectionControllerFor(kits::listdiff::ListAdapter&, const kits::listdiff::ListDiffablePtr&) override {
        auto card = std::make_shared<LineupItemSectionController<Family>>();
        card->delegate = static_cast<LineupItemTapProtocol<Item>*>(this);
        if constexpr (requires { typename Family::CardContext; }) {
            // Made with the first card and then handed to later ones, so the set-up cost is paid
            // once per row. Families without a CardContext type compile this block away.
            if (!cardContext_) {
                cardContext_ = std::make_shared<const CardContext<Family>>();
            }
            card->context = cardContext_;
        }
        return card;
    }
    // While this flag is true, willDisplayItem records the shown card's position in index instead
    // of asking for a restore.
    void scrollViewDidScroll(platform::UIScrollView&) override {
        if (presenter) {
            presenter->isScrolling = true;
        }
    }
    // Once the row rests, the next card to be displayed counts as a rebuilt row, and
    // willDisplayItem answers true so that the saved position is restored.
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override {
        if (presenter) {
            presenter->isScrolling = false;
        }
    }
    // The home list's display events of this section keep the section controller's defaults.
    using kits::listdiff::ListSectionController::willDisplayCell;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell&,
                         platform::IndexPath indexPath) override {
        // The call may also request a page: with 5 cards loaded, section 3 is the second to last
        // (5 - 2), so page 2 is requested if totalPage is at least 2 and no request is waiting. A
        // true result scrolls to item 0 of section index, without animation so the jump back is
        // not seen as movement.
        if (presenter && presenter->willDisplayItem(indexPath.section)) {
            collectionView.scrollToItem({presenter->index, 0}, platform::scrollPositionCenteredHorizontally,
                                        false);
        }
    }

    // Whether the row's new pages slide in (the family says so), or appear at once.
    static constexpr bool animatesUpdates() {
        if constexpr (requires { Family::animatesUpdates; }) {
            return Family::animatesUpdates;
        } else {
            return false;
        }
    }

    // LineupSectionViewProtocol
    void reloadItems() override {
        // The weak reference covers a controller released before the block runs. Deferring also
        // lets lineupPageLoaded finish and clear isWaiting before the update displays new cards.
        // The member is tested directly, so a reload before the first cell configuration does not
        // create the adapter.
        platform::WeakRef<LineupSectionController> self(this);
        platform::RunLoop::main().async([self] {
            if (self && self->listAdapter_) {
                self->listAdapter_->performUpdates(animatesUpdates());
            }
        });
    }
    // The spinner goes away from the cell that shows it, even when the list has since handed this
    // section another cell.
    void showLoadingView() override {
        // If the configured cell is gone, nothing is shown and loadingCell_ keeps its value.
        if (auto* cell = delegateLoading.get()) {
            cell->showLoadingView();
            loadingCell_ = cell;
        }
    }
    void hideLoadingView() override {
        if (auto* cell = loadingCell_.get()) {
            cell->hideLoadingView();
        }
        // Forgetting the cell makes a second hide do nothing until a spinner is shown again.
        loadingCell_ = {};
    }
    void showToast(const std::string& message) override {
        if (auto* home = delegate.get()) {
            home->showSectionToast(message);
        }
    }

    // A tapped card: the family's sign-in gate, else the item routing.
    void handleItemTap(const std::optional<Item>& item) override {
        // An optional family hook that runs ahead of the sign-in gate, so it sees taps that end in
        // a pop-up too, and even those made when the home page is gone.
        if constexpr (requires { Family::willOpen(item, *presenter); }) {
            if (presenter) {
                Family::willOpen(item, *presenter);
            }
        }
        auto* home = delegate.get();
        if (home == nullptr) {
            return;
        }
        // A message from the family ends the tap here: the home page shows it and the item is not
        // opened.
        if (auto message = Family::signInMessage(item)) {
            home->showPopUpMessage(*message);
            return;
        }
        const std::string lineupTitle = presenter && presenter->entity && presenter->entity->header
                                            ? presenter->entity->header->title.value_or("")
                                            : std::string();
        home->openLineupItem(Family::tapEntity(item, lineupTitle));
    }

    // Builds the module of a section: section controller, presenter and interactor, wired with weak
    // references back; the home page is the delegate.
    template <class Interactor, class Controller = LineupSectionController>
    static std::shared_ptr<Controller> build(HomeNewSectionControllerDelegate* home) {
        // Strong references run one way, from controller to presenter to interactor, and the links
        // back are weak. The caller therefore holds the only lasting reference to the module, and
        // releasing the controller releases all three. A custom Controller needs the same
        // presenter and delegate members and must be a LineupSectionViewProtocol.
        auto controller = std::make_shared<Controller>();
        auto interactor = std::make_shared<Interactor>();
        auto presenter = std::make_shared<LineupSectionPresenter<Family>>();
        presenter->view = static_cast<LineupSectionViewProtocol*>(controller.get());
        presenter->interactor = interactor;
        controller->presenter = presenter;
        controller->delegate = home;
        interactor->output = presenter;
        return controller;
    }

private:
    platform::WeakRef<LineupColCell> loadingCell_;
    // Null until listAdapter() is first called; reloadItems relies on this to skip a row that has
    // no list yet.
    std::shared_ptr<kits::listdiff::ListAdapter> listAdapter_;
    std::shared_ptr<const CardContext<Family>> cardContext_; // shared by the row's cards
};

} // namespace orvo
