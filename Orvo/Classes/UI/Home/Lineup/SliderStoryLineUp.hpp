#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"
#include "Classes/UI/Home/Lineup/StoryStripLayout.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class IGStoryPreviewController;

// The story line-up's row of avatars, fed with a home page's REST story answer. A tap opens the
// story viewer in line-up mode at that group; groups the viewer moves on from are greyed and
// moved back. Every new answer replaces the row and its watched flags.
class SliderStoryLineUp : public platform::UIView,
                          public HandlerDelegate,
                          public platform::UICollectionViewDataSource,
                          public StoryStripLayout {
public:
    static constexpr platform::CGSize kItemSize{112, 141};

    explicit SliderStoryLineUp(const platform::CGRect& frame);

    std::shared_ptr<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIViewController> delegate;
    std::optional<AllStoryModel> storiesModel;
    platform::WeakRef<HandlerDelegate> delegateHandler;
    IGHomeViewModel viewModel;

    void setStoriesModel(AllStoryModel model);
    // Opens the viewer at group `row` (what a tap does, one main-queue turn later).
    std::shared_ptr<IGStoryPreviewController> openStory(int row);

    // HandlerDelegate
    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;
    void updateStory(int index) override;
    void reorderOpenedStories() override;

    // Collection view
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;

private:
    std::vector<AllStoryItemModel>* groups();
    // Tells the row's entries apart while they move (parallel to the answer's groups), and the
    // entries in the order the open viewer has them.
    std::vector<std::int64_t> keys_;
    std::vector<std::int64_t> viewerOrder_;
};

} // namespace orvo
