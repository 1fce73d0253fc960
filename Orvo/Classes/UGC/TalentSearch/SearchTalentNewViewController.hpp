#pragma once

#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewProtocols.hpp"
#include "Extension/TabIndicator.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITextField.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class SearchTalentNewPresenter;

// The short-video section's search tab: a search field, a "Videos" / "User" tab bar and one list
// that shows the greeting with the past searches, the results of the selected tab page by page,
// the no-result notice or the error notice. A video opens the feed on the results, a creator
// opens the creator's profile, and a creator row's button follows or unfollows.
class SearchTalentNewViewController : public BaseViewController,
                                      public SearchTalentNewViewProtocol,
                                      public platform::UITextFieldDelegate,
                                      public platform::UICollectionViewDataSource,
                                      public platform::UICollectionViewDelegateFlowLayout,
                                      public platform::MDCTabBarDelegate {
public:
    SearchTalentNewViewController();

    platform::WeakRef<platform::UIButton> backBtn;
    platform::WeakRef<platform::UITextField> searchField;
    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIView> tabbarView;
    std::shared_ptr<platform::MDCTabBar> tabBar;
    bool isVideos = true;
    std::int64_t currentPage = 1;
    std::int64_t perPage = 0;
    std::int64_t totalPage = 0;
    std::vector<SearchHistoryEntry> listHistory;
    std::vector<VideoTalentEntityModel> listVideo;
    std::vector<UserSearchTalentNewEntityModel> listUser;
    std::optional<std::string> errorMessage;
    bool isRequestLoadMore = false;
    platform::WeakRef<platform::UIActivityIndicatorView> activityIndicatorView;
    platform::WeakRef<LoadingCollectionReusableView> loadingView;
    // The row of the creator whose follow or unfollow is under way.
    int index = 0;
    std::shared_ptr<SearchTalentNewPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setupView();
    // "updatePageToHomeAfterLogin": back to the past searches with an empty field.
    void didFinishLoginZAP();
    void searchBtnDidPressed();
    void refreshData() override;
    void backBtnDidPressed();
    void deleteBtnHistory(platform::UIButton* sender);
    void followBtnDidPressed(platform::UIButton* sender);
    void UnfollowBtnDidPressed(platform::UIButton* sender);
    void setupTabBar();
    // The field takes `text` and the current tab searches it from page 1.
    void searchWithKeyword(const std::string& text);

    // SearchTalentNewViewProtocol
    void showSearchLoading(bool isLoading) override;
    void showVideoResult(VideoTalentEntity answer) override;
    void showMoreVideoResult(VideoTalentEntity answer) override;
    void showUserResult(UserSearchTalentNewEntity answer) override;
    void showMoreUserResult(UserSearchTalentNewEntity answer) override;
    void showHistory(std::vector<SearchHistoryEntry> entries) override;
    void showSearchFailure(const std::string& message) override;
    void showFollowResult(const OtherUsersTalentProfileEntity& answer, std::int64_t userId,
                          bool following) override;
    void showFollowLoading(bool isLoading) override;
    void showFollowFailure(const std::string& message) override;
    void setRequestLoadMore(bool isLoading) override;

    // Text field
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    bool textFieldShouldReturn(platform::UITextField& field) override;
    void textFieldDidEndEditing(platform::UITextField& field) override;

    // Tab bar
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

    // Collection view
    int numberOfSections(platform::UICollectionView& list) override;
    int numberOfItems(platform::UICollectionView& list, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& list,
                                                                platform::IndexPath indexPath) override;
    std::shared_ptr<platform::UICollectionReusableView>
    viewForSupplementaryElement(platform::UICollectionView& list, const std::string& kind,
                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& list,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& list,
                                                          int section) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& list,
                                                                  int section) override;
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView& list,
                                                                       int section) override;
    std::optional<platform::CGSize> referenceSizeForHeader(platform::UICollectionView& list,
                                                           int section) override;
    std::optional<platform::CGSize> referenceSizeForFooter(platform::UICollectionView& list,
                                                           int section) override;
    void willDisplayCell(platform::UICollectionView& list, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& list, platform::IndexPath indexPath) override;

private:
    bool hasText() const;
    std::string fieldText() const;
    void resetPage();
    void reload();
    void scrollToTop();
    // The presenter's first-page search of the selected tab.
    void searchFirstPage(const std::string& text);
    // Back to an empty result list (both tabs), with the paging reset.
    void clearResults();
    void recordSearch();
    void applyPaging(std::optional<std::int64_t> current, std::optional<std::int64_t> total,
                     std::optional<std::int64_t> length);
    void openVideo(std::size_t row);
    void openUser(std::size_t row);
    // The row of a tapped follow button; nullopt (after the sign-in prompt when signed out) when
    // there is none.
    std::optional<std::size_t> userRow(const platform::UIButton* sender);

    std::vector<platform::ObserverToken> observers_;
    std::shared_ptr<TabIndicator> tabIndicator_ = std::make_shared<TabIndicator>();
};

} // namespace orvo
