#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/CustomPagingViewController.hpp"
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentViewController.hpp"
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class PagingMenuView;

// The explore pages, one per genre ("For You" first, then the service's genres); it opens on the
// selected genre when there is one. A search entry on top opens the search screen; a programme
// tapped in a page opens the programme page.
class ExplorePagerViewController : public BaseViewController,
                                   public InterestView,
                                   public EmptyLoadingViewDelegate,
                                   public ExploreContentViewControllerDelegate,
                                   public platform::UITextFieldDelegate,
                                   public platform::UICollectionViewDataSource,
                                   public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr std::int64_t forYouGenreId = 999;

    ExplorePagerViewController();

    static std::shared_ptr<ExplorePagerViewController>
    instantiate(std::optional<std::int64_t> selectedGenreId, TypeAnalytic typeAnalytic);

    platform::WeakRef<platform::UIView> searchView;
    platform::WeakRef<platform::UITextField> searchField;
    platform::WeakRef<platform::UIView> pagerArea;
    std::vector<ImageItem> exploreItems;
    std::unique_ptr<InterestPresenter> presenter;
    std::shared_ptr<EmptyLoadingView> emptyLoadingView;
    std::optional<std::int64_t> selectedGenreId;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    platform::UIEdgeInsets menuInsets{15, 18, 15, 18};
    platform::CGSize menuItemSize{120, 60};

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // The index of the card of `selectedGenreId` (0 when absent or unknown).
    std::size_t selectedIndex() const;
    // The menu of pages, once the genres have come.
    PagingMenuView* pagingMenu() const { return menu_.get(); }
    // The row of genre cards over the pages.
    platform::UICollectionView* menuCards() const { return menuCards_.get(); }

    void onTappedBack();
    void onTappedSearch();
    // The explore detail pager (the genre's items by kind) on the genre shown.
    void onTappedKinds();
    // A move of the menu to a card ended.
    void didScrollToItem(std::size_t index);

    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showGenre(const InterestModel& model) override;
    void didClickTryAgain() override;
    void didSelectProgram(std::int64_t programId) override;

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& collectionView,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& collectionView,
                                                                  int section) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

private:
    void buildMenuCards(platform::UIView& area);

    std::shared_ptr<platform::UIViewController> pageFor(const ImageItem& item);

    std::shared_ptr<PagingMenuView> menu_;
    std::shared_ptr<platform::UICollectionView> menuCards_;
};

} // namespace orvo
