#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/IGHomeViewModel.hpp"
#include "Classes/UI/Home/Lineup/StoryListModel.hpp"
#include "Classes/UI/Home/Lineup/StoryStripLayout.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class IGStoryPreviewController;

// The home page's row of story avatars. A tap opens the story viewer at that group; as groups end
// the viewer marks them watched here, and watched groups move back with a grey ring.
class SliderStory : public platform::UIView,
                    public HandlerDelegate,
                    public platform::UICollectionViewDataSource,
                    public StoryStripLayout {
public:
    static constexpr platform::CGSize kItemSize{110, 170};

    explicit SliderStory(const platform::CGRect& frame);

    std::shared_ptr<platform::UICollectionView> collectionView;
    platform::WeakRef<platform::UIViewController> delegate;
    std::optional<std::vector<StoryListModel>> storyData;
    std::optional<graphql::MetaData> meta;
    platform::WeakRef<HandlerDelegate> delegateHandler;
    IGHomeViewModel viewModel;

    // The entries' keys in the order the open viewer has them: the viewer's story indices stay
    // fixed while the strip reorders.
    std::vector<std::int64_t> viewerOrder;

    // Keeps the first groups it is given and shows them; later lists are dropped and leave the
    // strip as it is.
    void setStories(const std::vector<graphql::StoryData>& groups, const graphql::MetaData& answerMeta);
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
};

// The ring colours of a story avatar: two bright colours before the group is watched, grey after.
std::vector<platform::UIColor> storyRingColors(bool opened);

// Moves watched groups back: unwatched groups first, then watched ones, each in their order.
template <class Entry, class IsOpened> void reorderOpened(std::vector<Entry>& entries, IsOpened isOpened) {
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const Entry& entry) { return !isOpened(entry); });
}

} // namespace orvo
