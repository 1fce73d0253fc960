#pragma once

#include "Classes/UGC/TalentHome/HomeTalentProtocols.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/PageCursor.hpp"
#include "platform/media/DFPBannerView.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class HomeTalentPresenter;

// The short-video home: a bar of running competitions and, for the selected one, its sections,
// each a header and a two-column grid of videos, banner slots ("ads") and blank tiles ("black").
class HomeTalentViewController : public platform::UIViewController,
                                 public HomeTalentViewProtocol,
                                 public platform::MDCTabBarDelegate,
                                 public platform::GADBannerViewDelegate,
                                 public platform::UICollectionViewDataSource,
                                 public platform::UICollectionViewDelegateFlowLayout {
public:
    HomeTalentViewController();

    std::shared_ptr<HomeTalentPresenter> presenter;

    std::optional<std::vector<HomeTalentEntityModel>> dataCompetition;
    std::vector<HomeTalentDescriptionModel> dataSectionCompetition;
    std::int64_t indexTab = 0;
    std::int64_t competitionId = 0;
    // Sections: the first page asks for 100, later pages keep that length.
    PageCursor cursor{100};
    bool isDidReceivedAds = false;

    // Leaves the section (the router's closeTalent).
    std::shared_ptr<platform::UIButton> closeTalentButton;
    std::shared_ptr<platform::UIView> categoryView;
    std::shared_ptr<platform::MDCTabBar> mdcTabBar;
    // The sections: a header and a two-column grid each; pulled down it refreshes, pulled past
    // its end it asks for the next page.
    std::shared_ptr<platform::UICollectionView> homeTalentCollectionView;
    std::shared_ptr<platform::UIRefreshControl> refreshControl;
    std::shared_ptr<platform::UIView> errorView;
    std::shared_ptr<platform::UIActivityIndicatorView> indicatorView;
    std::shared_ptr<platform::UIActivityIndicatorView> bottomIndicator;
    std::shared_ptr<platform::DFPBannerView> adsBannerContentView;
    std::shared_ptr<platform::DFPBannerView> adsBannerContentViewOdd;
    // The custom targeting both banners were asked for with.
    std::map<std::string, std::string> bannerTargeting;

    void viewDidLoad() override;
    // The pill bar shows above the section; the navigation bar stays hidden.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Pull to refresh: the tabs again (page 1, length 10), keeping the selected one.
    void pullDownToRefresh();
    // The user let go `overscroll` points past the end of the grid.
    void didPullPastEnd(double overscroll);
    // A tap on the item at `row` of `section` opens the feed on that section's videos.
    void didSelectItem(std::size_t section, std::size_t row);
    // A tap on the header of `section` opens its whole list.
    void navigateToDetail(std::size_t section);

    void updateLoadingState() override;
    void showHomeCompetitions(HomeTalentEntity answer) override;
    void showHomeSections(HomeTalentDescriptionEntity answer) override;
    void showHomeError(const std::string& message) override;
    void stopLoading() override;

    bool tabBarShouldSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;
    int numberOfSections(platform::UICollectionView& collectionView) override;
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& collectionView, const std::string& kind,
                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& collectionView,
                                                           int section) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void adViewDidReceiveAd(platform::DFPBannerView& banner) override;
    void adViewDidFailToReceiveAdWithError(platform::DFPBannerView& banner,
                                           const platform::GADRequestError& error) override;

private:
    void applyCompetitions(HomeTalentEntity answer);
    void requestSections();
    void reloadGrid();
    void loadBanners();
    std::shared_ptr<TabIndicator> tabIndicator_ = std::make_shared<TabIndicator>();
};

} // namespace orvo
