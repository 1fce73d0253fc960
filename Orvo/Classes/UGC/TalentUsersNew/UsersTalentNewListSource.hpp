#pragma once

#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewState.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class UsersTalentNewPresenter;

// The own profile's lists: the data source and layout delegate of its collection view. It draws
// the presenter's state (the shown tab's rows, the empty and error cells, the task sections and
// the load-more footer) and hands the taps, the list's end and its scrolling back. It holds the
// presenter weakly; without one it shows a fresh state.
class UsersTalentNewListSource : public platform::UICollectionViewDataSource,
                                 public platform::UICollectionViewDelegateFlowLayout {
public:
    UsersTalentNewListSource(std::weak_ptr<UsersTalentNewPresenter> presenter,
                             std::function<void(platform::UIScrollView&)> scrolled);

    // Registers the cells, headers and footer on `list` and becomes its data source and delegate.
    void attach(platform::UICollectionView& list);
    // A refused further page: the footer's spinner stops.
    void stopFooterSpinner();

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
    const UsersTalentNewState& shown() const;
    void sectionButtonTapped(platform::UIButton* sender);

    std::weak_ptr<UsersTalentNewPresenter> presenter_;
    // What the lists show without a presenter.
    UsersTalentNewState fresh_;
    std::function<void(platform::UIScrollView&)> scrolled_;
    platform::WeakRef<LoadingCollectionReusableView> loadingView_;
};

} // namespace orvo
