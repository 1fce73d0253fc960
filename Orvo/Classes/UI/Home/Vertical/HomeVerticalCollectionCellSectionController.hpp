#pragma once

#include "Classes/UI/Home/Lineup/HomeNewSectionControllerDelegate.hpp"
#include "Classes/UI/Home/Vertical/HomeVerticalCollectionCellPresenter.hpp"
#include "Classes/UI/Home/Vertical/HorizontalSliderCollectionCellSectionController.hpp"
#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListAdapterDataSource.hpp"
#include "kits/listdiff/ListSectionController.hpp"
#include "kits/listdiff/ListSupplementaryViewSource.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// A vertical lineup of the home page: a title header, a column of full-width cards (one per row,
// the section as high as its rows) and a show-more footer.
class HomeVerticalCollectionCellSectionController : public kits::listdiff::ListSectionController,
                                                    public kits::listdiff::ListSupplementaryViewSource,
                                                    public kits::listdiff::ListAdapterDataSource,
                                                    public HomeVerticalCollectionCellViewProtocol,
                                                    public HomeVerticalCollectionCellSectionDelegate {
public:
    std::shared_ptr<HomeVerticalCollectionCellPresenter> presenter;
    platform::WeakRef<HomeNewSectionControllerDelegate> delegate;
    platform::UIEdgeInsets contentInsets{10, 15, 10, 10};
    platform::CGFloat itemLineSpacing = 8;
    platform::CGFloat numberOfColumns = 1;
    platform::CGRect screenSize;
    platform::CGSize cellSize;

    HomeVerticalCollectionCellSectionController();

    // Section controller, presenter (`length` a page for "custom" lineups) and interactor, wired
    // with weak references back; `home` is the delegate.
    static std::shared_ptr<HomeVerticalCollectionCellSectionController>
    build(HomeNewSectionControllerDelegate* home, std::int64_t length = 5);

    kits::listdiff::ListAdapter& listAdapter();

    // The home list.
    void didUpdateToObject(const kits::listdiff::ListDiffablePtr& object) override;
    platform::CGSize sizeForItem(int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int index) override;
    std::vector<std::string> supportedElementKinds() const override;
    std::shared_ptr<platform::UICollectionReusableView> viewForSupplementaryElement(const std::string& kind,
                                                                                    int index) override;
    platform::CGSize sizeForSupplementaryView(const std::string& kind, int index) override;

    // The column's nested list: one card section per object.
    kits::listdiff::ListDiffableList objects(kits::listdiff::ListAdapter&) override;
    kits::listdiff::ListSectionControllerPtr
    sectionControllerFor(kits::listdiff::ListAdapter&, const kits::listdiff::ListDiffablePtr&) override;
    std::shared_ptr<HorizontalSliderCollectionCellSectionController> makeItemSectionController();

    // HomeVerticalCollectionCellViewProtocol
    void reloadItems() override;
    void updateHomeList() override;
    void removeSection() override;

    // HomeVerticalCollectionCellSectionDelegate
    void pushScreen(std::shared_ptr<platform::UIViewController> screen, bool animated) override;
    void openWebLink(const std::string& link, std::int64_t mandatoryLogin,
                     const std::string& displayType) override;
    // The rows take the card's size (with the text area once any card has one); the home list is
    // diffed again only when it changed.
    void updateCellSize(bool withTextArea) override;

private:
    // The title header's tap: the lineup on a page of its own.
    std::function<void()> lineupPageOpener(const HomeVerticalCollectionCellEntity& entity);
    std::shared_ptr<kits::listdiff::ListAdapter> listAdapter_;
    bool rowsHaveTextArea_ = false;
};

} // namespace orvo
