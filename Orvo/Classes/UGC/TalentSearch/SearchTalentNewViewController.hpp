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

class SearchTalentNewListSource;
class SearchTalentNewPresenter;

// The short-video section's search tab: a search field, a "Videos" / "User" tab bar and one list
// (SearchTalentNewListSource) that shows the greeting with the past searches, the results of the
// selected tab page by page, the no-result notice or the error notice, as the presenter decides.
class SearchTalentNewViewController : public BaseViewController,
                                      public SearchTalentNewViewProtocol,
                                      public platform::UITextFieldDelegate,
                                      public platform::MDCTabBarDelegate {
public:
    SearchTalentNewViewController();
    ~SearchTalentNewViewController() override;

    platform::WeakRef<platform::UIButton> backBtn;
    platform::WeakRef<platform::UITextField> searchField;
    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIView> tabbarView;
    std::shared_ptr<platform::MDCTabBar> tabBar;
    platform::WeakRef<platform::UIActivityIndicatorView> activityIndicatorView;
    std::shared_ptr<SearchTalentNewPresenter> presenter;

    // The list's data source and layout delegate (once the view has loaded).
    SearchTalentNewListSource& lists() const { return *lists_; }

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
    void setupTabBar();

    // SearchTalentNewViewProtocol
    std::string searchText() const override;
    void fillSearchField(const std::string& text) override;
    void showSearchLoading(bool isLoading) override;
    void endRefreshing() override;
    void drawList(const SearchTalentNewState& state, bool toTop) override;
    void stopLoadMore() override;
    void showFollowLoading(bool isLoading) override;
    void showFollowFailure(const std::string& message) override;
    void showSignInPrompt() override;

    // Text field
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    bool textFieldShouldReturn(platform::UITextField& field) override;
    void textFieldDidEndEditing(platform::UITextField& field) override;

    // Tab bar
    void tabBarDidSelectItem(platform::MDCTabBar& bar, const platform::MDCTabBarItem& item) override;

private:
    std::vector<platform::ObserverToken> observers_;
    std::shared_ptr<TabIndicator> tabIndicator_ = std::make_shared<TabIndicator>();
    std::shared_ptr<SearchTalentNewListSource> lists_;
};

} // namespace orvo
