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

class UsersTalentNewPresenter;

// The signed-in user's own short-video profile: a header (picture, names, followers, judge badge,
// picture change, followers, share, settings) over an inner tab bar with three lists (videos,
// competitions, tasks). The profile loads on the first appearance, on a pull past 80 points and on
// "Retry"; each list loads its first page when shown and further pages at its end.
class UsersTalentNewViewController : public BaseViewController,
                                     public UsersTalentNewViewProtocol,
                                     public EmptyLoadingViewDelegate,
                                     public platform::UICollectionViewDataSource,
                                     public platform::UICollectionViewDelegateFlowLayout,
                                     public platform::MDCTabBarDelegate {
public:
    static constexpr double kHeaderHeight = 250;
    static constexpr double kPullToRefresh = 80;

    UsersTalentNewViewController();

    std::shared_ptr<UsersTalentNewPresenter> presenter;

    // 0 videos, 1 competitions, 2 tasks.
    int selectedTab = 0;
    // The last list or profile error; while present every list shows the error cell.
    std::optional<std::string> errorMessage;
    // A load-more request is under way, or the 0.5 s hold after a first page runs.
    bool isRequestLoadMore = false;
    std::optional<OtherUsersTalentProfileEntityModel> profileData;
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    std::vector<VideoTalentEntityModel> listVideo;
    std::vector<UsersTalentNewCompetitionEntityModel> listCompetition;
    std::vector<UsersTalentNewTaskEntityModel> listTask;
    // The expanded task sections.
    std::vector<int> selectedSection;
    // Whether a task is still unchecked (absent counts as false); the section's tab bar sets it too.
    std::optional<bool> isHaveNew;
    // The next appearance loads everything.
    bool isFirst = true;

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
    platform::WeakRef<LoadingCollectionReusableView> loadingView;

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

    // Rebuilds the inner tab bar after the role ("Video Comments" and "Competitions" for a judge).
    void setupTabBar();
    // Puts the inner Tasks badge and the section's Profile badge in line with `isHaveNew`.
    void refreshTaskBadge();
    void addBadge(int position);
    void removeBadges();
    // A tap on the heading of task section `section`: the acknowledgement, and open or close.
    void sectionTapGesture(int section);
    void sectionButtonTapped(platform::UIButton* sender);

    // UsersTalentNewViewProtocol.
    void showProfileLoading(bool isLoading) override;
    void showProfileError(const std::string& message) override;
    void displayMyProfile(const OtherUsersTalentProfileEntity& answer) override;
    void showPhotoLoading(bool isLoading) override;
    void showPhotoError(const std::string& message) override;
    void displayProfilePicture(const ProfilePictureModel& answer) override;
    void showListLoading(UsersTalentNewList list, bool isLoading) override;
    void showListError(UsersTalentNewList list, const std::string& message) override;
    void setRequestLoadMore(bool requestLoadMore) override;
    void displayMyVideos(const VideoTalentEntity& answer) override;
    void displayMoreMyVideos(const VideoTalentEntity& answer) override;
    void displayMyCompetitions(const UsersTalentNewCompetitionEntity& answer) override;
    void displayMoreMyCompetitions(const UsersTalentNewCompetitionEntity& answer) override;
    void displayMyTasks(const UsersTalentNewTaskEntity& answer) override;
    void displayMoreMyTasks(const UsersTalentNewTaskEntity& answer) override;
    void displayTaskChecker(const UserTalentNewTaskCheckerEntity& answer) override;
    void showErrorMessageTaskChecker(const std::string& message) override;

    // EmptyLoadingViewDelegate: "Retry".
    void didClickTryAgain() override;

    // The inner tab bar.
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

    // The lists.
    int numberOfSections(platform::UICollectionView& cv) override;
    int numberOfItems(platform::UICollectionView& cv, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& cv,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& cv, const std::string& kind,
                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& cv,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                  int section) override;
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView& cv,
                                                                       int section) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& cv,
                                                           int section) override;
    std::optional<platform::CGSize> referenceSizeForFooter(platform::UICollectionView& cv,
                                                           int section) override;
    void didSelectItem(platform::UICollectionView& cv, platform::IndexPath indexPath) override;
    void willDisplayCell(platform::UICollectionView& cv, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    void setupViews();
    void setupRefreshControl();
    void setupEmptyView();
    void registerListCells();
    void fillHeader();
    void resetScroll();
    void layoutScreen();
    void requestFirstPage();
    void requestNextPage();
    // The first page of a list: the shared steps around the list's own update.
    template <class Answer, class Entry> bool takeFirstPage(const Answer& answer, std::vector<Entry>& list);
    template <class Answer, class Entry> void takeMorePage(const Answer& answer, std::vector<Entry>& list);
    void holdLoadMore();
    void recomputeHasNew();
    UsersTalentNewList shownList() const;
    bool isExpanded(int section) const;
};

} // namespace orvo
