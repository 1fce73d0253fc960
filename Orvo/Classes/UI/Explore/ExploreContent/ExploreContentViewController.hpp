#pragma once

#include "Classes/UI/Explore/ExploreContent/ExploreContentNib.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentPresenter.hpp"
#include "Classes/UI/Explore/ExploreContent/ExploreContentView.hpp"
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
// empty or error cell when there is nothing to show. Its presenter keeps what it shows.
class ExploreContentViewController : public platform::UIViewController,
                                     public ExploreContentView,
                                     public platform::UICollectionViewDataSource,
                                     public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr std::int64_t forYouGenreId = ExploreContentState::kForYouGenreId;

    ExploreContentViewController();
    ~ExploreContentViewController() override;

    // A page of the genre, telling `delegate` which programme is picked.
    static std::shared_ptr<ExploreContentViewController>
    create(ExploreContentInput input, ExploreContentViewControllerDelegate* delegate);

    // The interface file hands the page its views.
    void connect(ExploreContentOutlets outlets) { outlets_ = std::move(outlets); }
    const ExploreContentOutlets& outlets() const { return outlets_; }
    const ExploreContentPresenter& presenter() const { return *presenter_; }
    // The width the grid's three columns share: the main screen's when the page was made.
    const platform::CGRect& screenSize() const { return screenSize_; }

    void viewDidLoad() override;
    void handleRefreshControl();

    // ExploreContentView
    void drawItems() override;
    void drawNetworkActivity(bool active) override;
    void endRefreshing() override;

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
    void loadMoreIfNeeded(platform::UIScrollView& scrollView);

    static constexpr double kItemLineSpacing = 10;
    static constexpr double kColumns = 3;
    static constexpr platform::UIEdgeInsets kSectionInset{5, 8, 8, 8};

    ExploreContentOutlets outlets_;
    std::unique_ptr<ExploreContentPresenter> presenter_;
    platform::WeakRef<ExploreContentViewControllerDelegate> delegate_;
    platform::CGRect screenSize_ = platform::UIScreen::main().bounds();
};

} // namespace orvo
