#pragma once

#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextField.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

class TalentUserFollowPresenter;

// A creator's followers or followings, filtered locally by name; a row opens that creator's
// profile. The rows show the follow state only: the list has no follow action.
class TalentUserFollowViewController : public BaseViewController,
                                       public TalentUserFollowViewProtocol,
                                       public EmptyLoadingViewDelegate,
                                       public platform::UICollectionViewDataSource,
                                       public platform::UICollectionViewDelegateFlowLayout {
public:
    TalentUserFollowViewController();

    std::shared_ptr<TalentUserFollowPresenter> presenter;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UITextField> searchField;
    std::shared_ptr<platform::UICollectionView> collectionView;
    std::shared_ptr<EmptyLoadingView> emptyLoadingView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

    // The search field's text changed: the rows whose name contains it, in any case.
    void filterFollowList();

    void drawFollowList(const TalentUserFollowState& state) override;

    void didClickTryAgain() override;

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;

private:
    void setupTitleBar();
    void setupCollectionView();
    void setupViews();
    void show(std::vector<UserSearchTalentNewEntityModel> rows);
    void showEmptyState(const std::string& message);

    // The rows shown: all of them, or those the search text matches.
    std::vector<UserSearchTalentNewEntityModel> shownRows_;
};

} // namespace orvo
