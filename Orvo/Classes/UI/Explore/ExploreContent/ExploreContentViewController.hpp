#pragma once

#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What a genre page tells the genre pager.
class ExploreContentViewControllerDelegate : public virtual platform::Object {
public:
    virtual void didSelectProgram(std::int64_t programId) = 0;
};

// One page of the genre pager: the programmes of one genre (or, for genre 999, the viewer's
// recommendations) in a three-column grid that loads 21 at a time, with pull to refresh and an
// empty or error cell when there is nothing to show.
class ExploreContentViewController : public platform::UIViewController,
                                     public ExploreView,
                                     public platform::UICollectionViewDataSource,
                                     public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr std::int64_t forYouGenreId = 999;

    ExploreContentViewController();

    platform::WeakRef<platform::UICollectionView> collectionView;
    std::shared_ptr<platform::UIRefreshControl> refreshControl;
    std::int64_t genreId = 0;
    std::string genreName;
    std::unique_ptr<ExplorePresenter> explorePresenter;
    bool isMoreDataAvailable = false;
    bool isRequesting = false;
    std::int64_t currentPage = 1;
    std::int64_t requestLimit = 21;
    double itemLineSpacing = 10;
    platform::UIEdgeInsets sectionInset{5, 8, 8, 8};
    double numberOfColumns = 3;
    platform::CGRect screenSize = platform::UIScreen::main().bounds();
    std::optional<std::string> errorMessage;
    platform::WeakRef<ExploreContentViewControllerDelegate> delegate;
    std::vector<HeadlineModel> dataArray;

    void viewDidLoad() override;
    void handleRefreshControl();
    void loadCurrentPage();

    // The empty or error cell's texts as they stand.
    std::pair<std::string, std::string> emptyTexts() const;

    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void showRecommendation(const RecommendationModel& model) override;
    void showGenreCategory(const GenreCategoryModel& model) override;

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

private:
    void answered(std::vector<HeadlineModel> items);
    void loadMoreIfNeeded(platform::UIScrollView& scrollView);
};

} // namespace orvo
