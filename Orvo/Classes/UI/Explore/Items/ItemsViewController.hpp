#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/UI/Exclusive/Photo/Model/PhotoModel.hpp"
#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "Classes/UI/Explore/Items/ItemsViewDelegate.hpp"
#include "Classes/UI/Explore/Photo/PhotoPresenter.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/Models/HomePageContentModel.hpp"
#include "Core/Network/NetworkManager.hpp"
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

class ItemsSearchRelay;
class RectangleMediumCardCollectionCell;

// A grid of items in one of nine modes (itemViewMoreType): the explore tab's recommendations and
// genre lists, the explore detail pager's kinds, the search pager's programme and photo results,
// a programme's photo cards and a home lineup's show-more page. It asks for its own items when its
// view loads, pages where its mode pages, searches when it is handed a keyword and tells its host
// its content height.
class ItemsViewController : public platform::UIViewController,
                            public ExploreView,
                            public PhotoView,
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

    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UITextField> sortTF;

    // Set by the opener before the view loads.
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
    std::optional<std::string> currentKeyword;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::optional<ItemViewMoreType> itemViewMoreType;

    // What the grid shows and where its paging stands.
    std::vector<HeadlineModel> dataList;
    PhotoModel photoModel;
    std::vector<DataPhoto> photoData;
    bool isMoreDataAvailable = false;
    bool isRequesting = false;
    std::int64_t currentPage = 1;
    std::int64_t searchRequestLimit = 10;
    std::int64_t homeRequestLimit = 21;
    double contentHeight = 0;
    std::int64_t widthScreen = 0;

    std::unique_ptr<ExplorePresenter> explorePresenter;
    std::unique_ptr<PhotoPresenter> photoPresenter;
    NetworkManager<HomeApi> homeProvider;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    void setupSortField();
    // Reports the content height (plus 50) to the host, on the next turn of the main queue.
    void refreshContentHeight();
    double measureContentHeight();
    // Asks for the next page when the end of the grid is near.
    void loadMoreIfNeeded();
    // A keyword from the search pager: a new one empties the grid and is asked for 0.2 s later; a
    // search still waiting is cancelled, and answers for an earlier keyword are dropped.
    void searchWithKeyword(const std::string& keyword);
    void requestSearchPage(const std::string& keyword);
    // A choice of the sort menu (0 "A-Z", 1 "Latest Post"): the list again in that order.
    void chooseSort(int index);
    // The header's title as it stands.
    std::string headerTitle() const;
    bool isGalleryGrid() const;
    void backButtonAction();

    // BaseView
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    // ExploreView
    void showRecommendation(const RecommendationModel& model) override;
    void showGenreCategory(const GenreCategoryModel& model) override;
    void showSearchResult(const ExploreSearchResultModel& model) override;
    // PhotoView
    void didGetPhoto(const PhotoModel& model) override;
    void didFailGetPhoto() override {}
    void didSearchPhoto(const ExploreSearchResultModel& model) override;
    // A page of the home lineup's contents.
    void showHomepageContent(const HomePageContentModel& model);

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
    friend class ItemsSearchRelay;

    bool isSearchMode() const;
    void requestFirstPage();
    void requestHomePage();
    void homePageAnswered(ApiOutcome<HomePageContentModel> outcome);
    void appendPage(std::vector<HeadlineModel> items);
    void reloadGrid();
    void redrawHeader();
    void measureGalleries();
    void openItem(std::size_t row);
    // Pushes the photo gallery page with the grid's cards, or its photo search results.
    void openGallery();

    // The relay of the keyword searched now; replacing it drops the answers of the one before.
    std::shared_ptr<ItemsSearchRelay> searchRelay_;
    std::uint64_t searchGeneration_ = 0;
    bool isProbing_ = false;
    // The card the grid measures its cards' heights on.
    std::shared_ptr<RectangleMediumCardCollectionCell> sizingCard_;
};

} // namespace orvo
