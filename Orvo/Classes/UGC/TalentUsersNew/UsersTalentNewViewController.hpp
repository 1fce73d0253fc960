#pragma once

#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class UsersTalentNewListSource;
class UsersTalentNewPresenter;

// The signed-in user's own short-video profile: a header (picture, names, followers, judge badge,
// picture change, followers, share, settings) over an inner tab bar with three lists (videos,
// competitions, tasks), drawn from the presenter's state by UsersTalentNewListSource. The profile
// loads on the first appearance, on a pull past 80 points and on "Retry".
class UsersTalentNewViewController : public BaseViewController,
                                     public UsersTalentNewViewProtocol,
                                     public EmptyLoadingViewDelegate,
                                     public platform::MDCTabBarDelegate {
public:
    static constexpr double kHeaderHeight = 250;
    static constexpr double kPullToRefresh = 80;

    UsersTalentNewViewController();
    ~UsersTalentNewViewController() override;

    std::shared_ptr<UsersTalentNewPresenter> presenter;

    std::shared_ptr<platform::UIScrollView> topScrollView;
    std::shared_ptr<platform::UIView> viewUser;
    std::shared_ptr<platform::UIImageView> userImageView;
    std::shared_ptr<platform::UILabel> fullnameLabel;
    std::shared_ptr<platform::UILabel> usernameLabel;
    std::shared_ptr<platform::UILabel> followersLabel;
    std::shared_ptr<platform::UIView> judgesView;
    std::shared_ptr<platform::UIButton> followersBtn;
    std::shared_ptr<platform::UIButton> shareBtn;
    std::shared_ptr<platform::UIButton> settingBtn;
    std::shared_ptr<platform::UIButton> photoBtn;
    std::shared_ptr<platform::UIView> tabbarView;
    std::shared_ptr<platform::MDCTabBar> tabBar;
    std::shared_ptr<platform::UIActivityIndicatorView> activityIndicatorView;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<EmptyLoadingView> emptyLoadingView;

    // The lists' data source and layout delegate.
    UsersTalentNewListSource& lists() const { return *lists_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Header actions.
    void followersBtnDidPressed();
    void shareBtnDidPressed();
    void settingBtnDidPressed();
    void photoBtnDidPressed();
    // A picture picked in the image picker: sent as JPEG at quality 0.3.
    void photoPicked(platform::UIImagePtr image);
    // The section's tab bar read the tasks itself: the badges follow.
    void setHasNewTasks(bool hasNew);

    // UsersTalentNewViewProtocol.
    void showProfileLoading(bool isLoading) override;
    void showProfileError(const std::string& message) override;
    void drawProfile(const UsersTalentNewState& state) override;
    void drawTabs(const UsersTalentNewState& state) override;
    void drawTaskBadge(bool hasNew) override;
    void drawSignedOut() override;
    void showPhotoLoading(bool isLoading) override;
    void showPhotoError(const std::string& message) override;
    void displayProfilePicture(const ProfilePictureModel& answer) override;
    void showListLoading(bool isLoading) override;
    void drawLists(const UsersTalentNewState& state, UsersTalentNewRedraw how) override;
    void stopLoadMore() override;
    void holdLoadMore() override;
    void showErrorMessageTaskChecker(const std::string& message) override;

    // EmptyLoadingViewDelegate: "Retry".
    void didClickTryAgain() override;

    // The inner tab bar.
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;
    // The lists' scrolling: at their top they carry the whole screen, past the threshold a pull
    // refreshes it.
    void listsScrolled(platform::UIScrollView& scrollView);

private:
    void setupViews();
    void setupRefreshControl();
    void setupEmptyView();
    void fillHeader(const OtherUsersTalentProfileEntityModel& profile);
    void resetScroll();
    void addBadge(int position);
    void removeBadges();

    std::shared_ptr<UsersTalentNewListSource> lists_;
};

} // namespace orvo
