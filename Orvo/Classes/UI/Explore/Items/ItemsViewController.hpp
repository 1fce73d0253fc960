#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/Explore/Items/ItemsPresenter.hpp"
#include "Classes/UI/Explore/Items/ItemsView.hpp"
#include "Classes/UI/Explore/Items/ItemsViewDelegate.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "ScreenKit/Enums/ItemViewMoreType.hpp"
#include "ScreenKit/Enums/TypeCell.hpp"
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class ItemTitleHeader;
class RectangleMediumCardCollectionCell;

// The views of the item grid that it draws into: the grid and the sort field above it.
struct ItemsOutlets {
    platform::WeakRef<platform::UICollectionView> grid;
    platform::WeakRef<platform::UITextField> sort;
};

// A grid of items in one of nine modes (itemViewMoreType): the explore tab's recommendations and
// genre lists, the explore detail pager's kinds, the search pager's programme and photo results,
// a programme's photo cards and a home lineup's show-more page. Its presenter asks for its items
// when its view loads, pages where its mode pages and searches when the grid is handed a keyword;
// the grid draws what the presenter keeps and tells its host its content height.
class ItemsViewController : public platform::UIViewController,
                            public ItemsView,
                            public platform::UICollectionViewDataSource,
                            public platform::UICollectionViewDelegateFlowLayout,
                            public platform::UITextFieldDelegate {
public:
    static constexpr const char* cellSliderCollectionId = "SliderCollectionCell";
    static constexpr const char* cellRectangleId = "RectangleMediumCardCollectionCell";
    static constexpr const char* itemHeaderId = "ItemTitleHeader";
    static constexpr const char* loadingReusableViewId = "LoadingCollectionReusableView";
    // The sort menu's entries and the order word each asks for.
    static constexpr const char* sortTitles[2] = {"A-Z", "Latest Post"};
    static constexpr const char* sortOrders[2] = {"title", "date"};

    ItemsViewController();
    ~ItemsViewController() override;

    // A grid of `mode`, created from its interface file.
    static std::shared_ptr<ItemsViewController> create(std::int64_t genreId, ItemViewMoreType mode,
                                                       std::optional<std::string> keyword,
                                                       TypeAnalytic typeAnalytic);

    // The path word of the genre request of a mode ("program", "episode", "extra", "clip", "photo",
    // the two search words, or empty).
    static std::string categoryFor(std::optional<ItemViewMoreType> mode);
    std::string category() const { return categoryFor(itemViewMoreType); }

    // The interface file hands the grid its views.
    void connect(ItemsOutlets outlets) { outlets_ = std::move(outlets); }
    const ItemsOutlets& outlets() const { return outlets_; }
    const ItemsPresenter& presenter() const { return *presenter_; }

    // Set by the opener before the view loads; the mode, genre, lineup, programme, cell kind and
    // keyword go to the presenter when it loads.
    std::optional<std::int64_t> programId;
    bool navBarIsHidden = false;
    bool sortByIsHidden = true;
    bool headerTitleIsHidden = false;
    platform::CGSize itemSize{104, 150};
    double itemLineSpacing = 12;
    std::optional<platform::UIColor> setBackgroundColor;
    std::int64_t idHomepage = 0;
    std::int64_t genreId = 0;
    std::string genreName;
    platform::WeakRef<platform::UIViewController> delegate;
    platform::WeakRef<ItemsViewDelegate> delegateItems;
    std::optional<TypeCell> typeCell;
    std::optional<std::string> titleString;
    bool isScrollEnabled = true;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::optional<ItemViewMoreType> itemViewMoreType;

    // The height last reported to `delegateItems` (0 before the first report).
    double contentHeight = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // Reports the content height (plus 50) to the host, on the next turn of the main queue.
    void refreshContentHeight();
    double measureContentHeight();
    // Asks for the next page when the end of the grid is near.
    void loadMoreIfNeeded();
    // A keyword from the search pager (see ItemsPresenter::searchWithKeyword).
    void searchWithKeyword(const std::string& keyword);
    // A choice of the sort menu (0 "A-Z", 1 "Latest Post"): the list again in that order.
    void chooseSort(int index);
    // The header's title as it stands.
    std::string headerTitle() const;
    bool isGalleryGrid() const;
    void backButtonAction();

    // ItemsView
    void drawItems() override;
    void drawHeader() override;
    void drawSearching() override;
    void drawLoading(bool loading) override;
    void drawGalleryHeights() override;

    // Collection view
    int numberOfItems(platform::UICollectionView& grid, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& grid,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& grid, const std::string& kind,
                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& grid,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& grid,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& grid,
                                                                  int section) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& grid,
                                                           int section) override;
    std::optional<platform::CGSize> referenceSizeForFooter(platform::UICollectionView& grid,
                                                           int section) override;
    void didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;
    // Sort field
    bool textFieldShouldBeginEditing(platform::UITextField& field) override;

private:
    bool isSearchMode() const { return presenter_->state().isSearchMode(); }
    const std::vector<HeadlineModel>& items() const { return presenter_->state().items; }
    // What the presenter is opened on: the opener's settings and `keyword`.
    ItemsInput input(std::optional<std::string> keyword) const;
    // The header of the grid's section while it is on screen.
    ItemTitleHeader* shownHeader() const;
    void openItem(std::size_t row);
    // Pushes the photo gallery page with the grid's cards, or its photo search results.
    void openGallery();

    ItemsOutlets outlets_;
    std::unique_ptr<ItemsPresenter> presenter_;
    // The card the grid measures its cards' heights on.
    std::shared_ptr<RectangleMediumCardCollectionCell> sizingCard_;
};

} // namespace orvo
