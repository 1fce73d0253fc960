/*
 * One view controller stands for the whole profile page: it is the view the presenter draws on,
 * the list's data source and delegate, the tab bar's delegate and an upload host. Taps go to the
 * presenter, which answers through the draw functions with its state. The views are null before
 * viewDidLoad, so nothing may be drawn until the view has loaded. Apart from its views, the page
 * keeps only the upload bar's action.
 */
#pragma once

#include "App/Upload/UploadHost.hpp"
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentProtocols.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentState.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// A forward declaration is enough for the shared pointer below; the .cpp includes the full type to
// call it.
class OtherUsersTalentPresenter;

// Another creator's short-video profile: a header card (picture, names, follower count, judge
// badge, follow, share, back) over two paged tabs, the creator's videos and competitions. It also
// shows the upload bar while it is on screen.
class OtherUsersTalentViewController : public BaseViewController,
                                       public OtherUsersTalentViewProtocol,
                                       public EmptyLoadingViewDelegate,
                                       public UploadHost,
                                       public platform::MDCTabBarDelegate,
                                       public platform::UICollectionViewDataSource,
                                       public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr double kPullToRefresh = 80;

    // Creates no views and leaves `presenter` null; the module's assembly fills that in.
    OtherUsersTalentViewController();

    // The page owns its presenter, which holds the page only weakly, so the two do not keep each
    // other alive. It may be null, so test it before a call.
    std::shared_ptr<OtherUsersTalentPresenter> presenter;

    // The header card.
    std::shared_ptr<platform::UIView> viewUser;
    std::shared_ptr<platform::UIButton> backBtn;
    std::shared_ptr<platform::UIImageView> userImageView;
    std::shared_ptr<platform::UILabel> fullnameLabel;
    std::shared_ptr<platform::UILabel> usernameLabel;
    // Visible only when the drawn profile's isJudge() is true.
    std::shared_ptr<platform::UIView> judgesView;
    std::shared_ptr<platform::UILabel> followersLabel;
    // Has no title of its own; it lies over followersLabel to make the count tappable.
    std::shared_ptr<platform::UIButton> followersBtn;
    std::shared_ptr<platform::UIButton> followBtn;
    std::shared_ptr<platform::UIButton> shareBtn;
    // The tabs and their list.
    std::shared_ptr<platform::UIView> tabbarView;
    // Items carry tags 1 and 2 for the presenter, while its selected index counts from 0. Do not
    // mix the two.
    std::shared_ptr<platform::MDCTabBar> tabBar;
    std::shared_ptr<platform::UICollectionView> collectionView;
    // Runs for a follow or unfollow, except during a pull to refresh, whose own spinner is already
    // showing.
    std::shared_ptr<platform::UIActivityIndicatorView> activityIndicatorView;
    // Its frame starts 40 points above the view's bottom edge and does not move with the upload
    // bar.
    std::shared_ptr<platform::UIActivityIndicatorView> loadMoreIndicatorView;
    // Shows the profile's loading and its failure; its button comes back through didClickTryAgain.
    std::shared_ptr<EmptyLoadingView> emptyLoadingView;
    // The upload bar and its label.
    std::shared_ptr<platform::UIView> progressUploadView;
    std::shared_ptr<platform::UILabel> progressUploadLabel;
    // The transparent button over the upload bar, for its Try Again or WATCH.
    std::shared_ptr<platform::UIButton> uploadActionButton;
    UploadBarAction uploadAction = UploadBarAction::none;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // User actions.
    void followBtnTapped();
    // Does nothing until a profile has come.
    void shareBtnDidPressed();
    void followersBtnDidPressed();
    // Pops the page; outside a navigation controller it does nothing.
    void backBtnTapped();
    // Pull to refresh: the profile, then the shown tab from its first page.
    void refreshData() override;
    // Makes the same request as the first opening.
    void didClickTryAgain() override;
    // Restyles the titles only if the presenter accepts the item's tag.
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

    // OtherUsersTalentViewProtocol
    void drawProfileLoading(bool isLoading) override;
    // False also ends a pull to refresh, not just the page's own spinner.
    void drawFollowLoading(bool isLoading) override;
    void drawListLoading(bool isLoading) override;
    void drawLoadMore(bool isLoading) override;
    void drawProfileError(const std::string& message) override;
    // May be called without a profile in the state: the count then reads 0 and the names stay as
    // they were.
    void drawHeader(const OtherUsersTalentState& state) override;
    void drawList(const OtherUsersTalentState& state, bool toTop) override;
    void endRefreshing() override;
    void holdLoadMore() override;

    // UploadHost
    void showUploadBar(const UploadBar& bar) override;
    void openUploadedVideo(std::int64_t videoID) override;

    // The list.
    int numberOfSections(platform::UICollectionView& collectionView) override;
    // Has to agree with cellForItem and sizeForItem, which the list asks about indexes below this
    // count. With errorMessage set in the state, all of them must treat the list as one message
    // cell.
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& cv,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                  int section) override;
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView& cv,
                                                                       int section) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

    // The height a competition's title takes in its row.
    static double competitionTitleHeight(const std::string& title, double screenWidth);

private:
    // Calls setupHeader and then wires the buttons made there. The setup functions run once, from
    // viewDidLoad; a second run would add a second set of views.
    void setupViews();
    void setupHeader();
    void setupTabBar();
    void setupCollectionView();
    // Needs collectionView, so it follows setupCollectionView.
    void setupRefreshControl();
    void setupEmptyLoadingView();
    void viewDidLayoutSubviews() override;
    // Call it after the bar's selection has changed, since it reads the selected index.
    void styleTabTitles();
    // `barHeight` is the upload bar's height in points, 0 for none; card, tabs and list move down
    // by that much and the list gets shorter.
    void layoutContent(double barHeight);
    // Changes only the button's look; whether the viewer follows the creator is kept in the
    // presenter's state.
    void showFollowedLook(bool followed);
    void reloadList();
    // The state shown (a fresh one without a presenter).
    const OtherUsersTalentState& shown() const;
};

} // namespace orvo
