#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/CellSliderStoryProtocols.hpp"
#include "Classes/UI/Home/Lineup/SliderStory.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

#include <memory>

namespace orvo {

// The story section's one cell: it hosts the story strip and passes content links up to the
// section controller.
class CellSliderStory : public platform::UICollectionViewCell,
                        public CellSliderStoryDelegate,
                        public HandlerDelegate {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    std::shared_ptr<SliderStory> sliderStory;
    platform::WeakRef<platform::UIViewController> delegate;
    platform::WeakRef<HandlerDelegate> delegateHandler;

    void showStories(const std::vector<graphql::StoryData>& groups, const graphql::MetaData& meta) override;
    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;

    // Registers the interface file "CellSliderStory" (once).
    static void registerNib();
};

} // namespace orvo
