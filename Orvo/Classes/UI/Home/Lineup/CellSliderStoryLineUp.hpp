#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Home/Lineup/SliderStoryLineUp.hpp"
#include "ScreenKit/Base/LoadState.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"

#include <memory>

namespace orvo {

// What the story line-up presenter hands its cell: the state of the section's stories.
class CellSliderStoryLineUpDelegate : public virtual platform::Object {
public:
    virtual void drawStories(const LoadState<AllStoryModel>& stories) = 0;
};

// The story line-up section's one cell: it hosts the line-up strip and passes content links up to
// the section controller.
class CellSliderStoryLineUp : public platform::UICollectionViewCell,
                              public CellSliderStoryLineUpDelegate,
                              public HandlerDelegate {
public:
    using platform::UICollectionViewCell::UICollectionViewCell;

    std::shared_ptr<SliderStoryLineUp> sliderStory;
    platform::WeakRef<platform::UIViewController> delegate;
    platform::WeakRef<HandlerDelegate> delegateHandler;

    // Loaded stories replace what the strip shows (watched flags start over) and reload it; while
    // they load, or once they failed (the section shrinks), the strip stays as it is.
    void drawStories(const LoadState<AllStoryModel>& stories) override;
    void openContent(const LandscapeLargeCollectionCellEntity& entity) override;

    // Registers the interface file "CellSliderStoryLineUp" (once).
    static void registerNib();
};

} // namespace orvo
