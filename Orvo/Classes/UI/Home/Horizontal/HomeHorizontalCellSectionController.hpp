/*
 * Joins two lists in one class: towards the home list it is a section with one cell and a header,
 * towards the cards it is data source, scroll delegate and parent. The presenter holds the state
 * that both sides read, and it drives this class through the view protocol. Create it with build,
 * because the constructor alone leaves the presenter and the delegate unset.
 */
#pragma once

#include "Classes/UI/Home/Horizontal/HomeHorizontalCell.hpp"
#include "Classes/UI/Home/Horizontal/HomeHorizontalCellPresenter.hpp"
#include "Classes/UI/Home/Horizontal/SliderHomeHorizontalCellSectionController.hpp"
#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListAdapterDataSource.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "kits/listdiff/ListSupplementaryViewSource.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// A horizontal lineup of the home page: a 30-point title header over one full-width row (190
// points) of portrait cards, filled page by page by its presenter.
class HomeHorizontalCellSectionController : public kits::listdiff::ListSectionController,
                                            public kits::listdiff::ListSupplementaryViewSource,
                                            public kits::listdiff::ListAdapterDataSource,
                                            public platform::UICollectionViewDelegate,
                                            public HomeHorizontalCellViewProtocol,
                                            public HomeHorizontalItemSectionDelegate {
public:
    // Owned here, and its state supplies the nested list's cards. The methods check it for null
    // before use.
    std::shared_ptr<HomeHorizontalCellPresenter> presenter;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;
    // The cell configured last, which receives the spinner calls. Weak, because this section does
    // not own its cell.
    platform::WeakRef<HomeHorizontalCell> delegateLoading;

    HomeHorizontalCellSectionController();

    // Section controller, presenter and interactor wired with weak references back; `home` is the
    // delegate.
    static std::shared_ptr<HomeHorizontalCellSectionController> build(HomeNewSectionControllerDelegate* home);

    // Creates the adapter when there is none yet; reloadItems reads the field instead, so an
    // update alone never makes one.
    kits::listdiff::ListAdapter& listAdapter();

    // The home list.
    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    // The container's full width by 190 points, or a zero size while there is no collection
    // context.
    platform::CGSize sizeForItem(int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
    std::vector<std::string> supportedElementKinds() const override;
    std::shared_ptr<platform::UICollectionReusableView> viewForSupplementaryElement(const std::string& kind,
                                                                                    int index) override;
    platform::CGSize sizeForSupplementaryView(const std::string& kind, int index) override;

    // The row's nested list.
    kits::listdiff::ListDiffableList objects(kits::listdiff::ListAdapter&) override;
    // Stops the program for an object that is not a card entity.
    kits::listdiff::ListSectionControllerPtr
    sectionControllerFor(kits::listdiff::ListAdapter&, const kits::listdiff::ListDiffablePtr&) override;
    void scrollViewDidScroll(platform::UIScrollView&) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;
    using kits::listdiff::ListSectionController::willDisplayCell;
    // Tells the presenter which card comes up, which may start the next page, and scrolls back
    // without animation when asked to.
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell&,
                         platform::IndexPath indexPath) override;

    // HomeHorizontalCellViewProtocol
    void reloadItems() override;
    // This and hideLoadingView go through `delegateLoading` and do nothing once that cell is gone.
    void showLoadingView() override;
    void hideLoadingView() override;
    // Does nothing without an entity, since the home page is told by the entity which section to
    // drop.
    void removeSection() override;

    // HomeHorizontalItemSectionDelegate
    void openContent(const LandscapeLargeCollectionCellEntity& item) override;
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) override;
    // May be null, so card controllers check it before they navigate.
    HomeNewSectionControllerDelegate* home() const override { return delegate.get(); }

private:
    // Null until listAdapter() is first called.
    std::shared_ptr<kits::listdiff::ListAdapter> listAdapter_;
};

} // namespace orvo
