#pragma once

#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailProtocols.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class HomeTalentDetailPresenter;

// A competition category's videos in a two-column grid, paged as the user pulls past the end.
class HomeTalentDetailViewController : public platform::UIViewController,
                                       public HomeTalentDetailViewProtocol,
                                       public platform::UICollectionViewDataSource,
                                       public platform::UICollectionViewDelegateFlowLayout {
public:
    HomeTalentDetailViewController();

    std::shared_ptr<HomeTalentDetailPresenter> presenter;
    // The grid (one tile per video) and the indicator shown while a later page loads.
    std::shared_ptr<platform::UICollectionView> homeDetailTalentCollectionView;
    std::shared_ptr<platform::UIActivityIndicatorView> bottomIndicatorView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // While the list is on top the pill bar and the section's tab bar are hidden and the navigation
    // bar shows; leaving hides the navigation bar and shows the tab bar again.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The custom targeting of the last banner request.
    const std::map<std::string, std::string>& bannerTargeting() const { return bannerTargeting_; }
    // The user let go `overscroll` points past the end of the grid.
    void didPullPastEnd(double overscroll);
    // A tap on the tile at `row` opens the feed on the whole list.
    void didSelectItem(std::int64_t row);

    void drawVideos(const HomeTalentDetailState& state) override;
    void refreshBanner(const HomeTalentDetailState& state) override;

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;

private:
    const std::vector<VideoTalentEntityModel>& videos() const;

    std::map<std::string, std::string> bannerTargeting_;
};

} // namespace orvo
