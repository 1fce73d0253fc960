#pragma once

#include "Classes/CustomView/ListStateViews.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewState.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

class SearchTalentNewPresenter;

// The search screen's one list: the data source and layout delegate of its collection view. It
// draws the presenter's state as the field's text at the moment of layout chooses it (the error
// notice, the selected tab's results or the no-result notice, the greeting with the past searches)
// and hands the taps, the follow and delete buttons and the rows coming into view back to the
// presenter, which it holds weakly; without one it shows a fresh state.
class SearchTalentNewListSource : public platform::UICollectionViewDataSource,
                                  public platform::UICollectionViewDelegateFlowLayout {
public:
    SearchTalentNewListSource(std::weak_ptr<SearchTalentNewPresenter> presenter,
                              std::function<std::string()> fieldText);

    // Registers the cells, header and footer on `list` and becomes its data source and delegate.
    void attach(platform::UICollectionView& list);
    // A refused further page: the footer's indicator stops and hides.
    void stopFooterSpinner();

    // The row buttons' actions: follow or unfollow the row's creator, delete the past search.
    void followBtnDidPressed(platform::UIButton* sender);
    void UnfollowBtnDidPressed(platform::UIButton* sender);
    void deleteBtnHistory(platform::UIButton* sender);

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
    const SearchTalentNewState& shown() const;
    bool hasText() const;

    std::weak_ptr<SearchTalentNewPresenter> presenter_;
    std::function<std::string()> fieldText_;
    // What the list shows without a presenter.
    SearchTalentNewState fresh_;
    platform::WeakRef<LoadingCollectionReusableView> loadingView_;
};

} // namespace orvo
