#pragma once

#include "Classes/UGC/TalentHome/HomeTalentProtocols.hpp"
#include "Classes/UGC/TalentHome/HomeTalentState.hpp"
#include "Extension/TabIndicator.hpp"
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

    void viewDidLoad() override;
    // The pill bar shows above the section; the navigation bar stays hidden.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The custom targeting both banners were asked for with.
    const std::map<std::string, std::string>& bannerTargeting() const { return bannerTargeting_; }
    // Whether a banner has an ad: the banner slots take room from then on.
    bool bannersHaveAds() const { return isDidReceivedAds_; }

    // The user let go `overscroll` points past the end of the grid.
    void didPullPastEnd(double overscroll);
    // A tap on the item at `row` of `section` opens the feed on that section's videos.
    void didSelectItem(std::size_t section, std::size_t row);
    // A tap on the header of `section` opens its whole list.
    void navigateToDetail(std::size_t section);

    void scheduleCompetitions() override;
    void drawTabs(const HomeTalentState& state) override;
    void drawSections(const HomeTalentState& state) override;
    void showFailure(const std::string& message) override;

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
    const std::vector<HomeTalentDescriptionModel>& sections() const;
    void reloadGrid();
    void loadBanners();
    std::map<std::string, std::string> bannerTargeting_;
    bool isDidReceivedAds_ = false;
    std::shared_ptr<TabIndicator> tabIndicator_ = std::make_shared<TabIndicator>();
};

} // namespace orvo
