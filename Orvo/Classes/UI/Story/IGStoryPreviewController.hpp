/*
 * Declares a controller that is data source, layout delegate and event receiver for a horizontally
 * paged collection of stories. Collection callbacks, calls from the story pages and tracking calls
 * arrive at this one object and work on the same state. The position is kept in two parts, the
 * index the viewer was opened at and an offset from it, which currentStoryIndex() adds up. Story
 * data, the collection view and the swipe recognizer are held by shared pointers, while the
 * navigation controller and the story delegate are weak references that can become empty while the
 * viewer is up.
 */
#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/UI/Story/IGStoryPreviewCell.hpp"
#include "Classes/UI/Story/Model/IGStories.hpp"
#include "Classes/UI/Story/StoryPreviewProtocols.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "GraphQL/Fragments/StoryData.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UISwipeGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace orvo {

// The full-screen story viewer: one page per story, paged horizontally. It opens at the tapped
// story, moves on when a page's last snap ends, back when the first snap is tapped back, and
// closes after the last story, on a swipe down, past either end, or from a page's buttons.
class IGStoryPreviewController : public platform::UIViewController,
                                 public platform::UICollectionViewDataSource,
                                 public platform::UICollectionViewDelegateFlowLayout,
                                 public StoryPreviewProtocol,
                                 public StoryPreviewTracker {
public:
    IGStoryPreviewController(std::shared_ptr<IGStories> stories, int handPickedStoryIndex);
    ~IGStoryPreviewController() override;

    // Ownership is shared with whoever passed the stories in, so a change made to the object on
    // either side is seen by both.
    std::shared_ptr<IGStories> stories;
    int handPickedStoryIndex = 0;
    // An offset from handPickedStoryIndex, not a position in the list. Use currentStoryIndex()
    // wherever an absolute index is needed.
    int nStoryIndex = 0;
    // Despite its name this is a shared pointer: assigning it from another one shares the same
    // IGStory instead of duplicating it.
    std::shared_ptr<IGStory> story_copy;
    bool executeOnce = false;
    bool isStoryLineUp = false;
    AllStoryModel allStoryModel;
    // No value and an empty list are different states here, so test the optional before reading
    // the groups.
    std::optional<std::vector<graphql::StoryData>> storiesDataModel;
    // Weak, as is storyDelegate, so the viewer keeps neither alive. Fetch the target and test it
    // for null at each use.
    platform::WeakRef<platform::UIViewController> delegateNavigation;
    platform::WeakRef<HandlerDelegate> storyDelegate;

    std::shared_ptr<platform::UICollectionView> snapsCollectionView;
    // A swipe down anywhere on the pages closes the viewer.
    std::shared_ptr<platform::UISwipeGestureRecognizer> dismissGesture =
        std::make_shared<platform::UISwipeGestureRecognizer>();

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool prefersStatusBarHidden() const override { return true; }
    void didSwipeDown(platform::UIGestureRecognizer& recognizer);

    // The page on screen, if any.
    IGStoryPreviewCell* visiblePage() const;

    // Collection view
    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& cv,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> minimumLineSpacingForSection(platform::UICollectionView& cv,
                                                                  int section) override;
    std::optional<platform::CGFloat> minimumInteritemSpacingForSection(platform::UICollectionView& cv,
                                                                       int section) override;
    void willDisplayCell(platform::UICollectionView& collectionView, platform::UICollectionViewCell& cell,
                         platform::IndexPath indexPath) override;
    void didEndDisplayingCell(platform::UICollectionView& collectionView,
                              platform::UICollectionViewCell& cell, platform::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndScrollingAnimation(platform::UIScrollView& scrollView) override;

    // StoryPreviewProtocol
    void didCompletePreview() override;
    void moveToPreviousStory() override;
    void dismissViewer() override;
    void openSnapContent(const LandscapeLargeCollectionCellEntity& item) override;

    // StoryPreviewTracker
    void trackClose(const std::shared_ptr<IGSnap>& snap) override;
    void trackClickHere(const std::shared_ptr<IGSnap>& snap) override;
    void trackSwipePrevious(const std::shared_ptr<IGSnap>& snap) override;
    void trackSwipeNext(const std::shared_ptr<IGSnap>& snap) override;
    void trackClickPrevious(const std::shared_ptr<IGSnap>& snap) override;
    void trackClickNext(const std::shared_ptr<IGSnap>& snap) override;
    // Unlike the other tracking calls, this one identifies the snap by index and not by object, so
    // the index has to be read against the right story.
    void trackVideoPlayback(int snapIndex, const std::shared_ptr<platform::AVPlayer>& player) override;

private:
    // Opened at story 3 and moved on by two pages, this gives 3 + 2 = 5; moved back by one page,
    // the offset is -1 and it gives 2. No range check is made, so callers must check the sum
    // before indexing with it.
    int currentStoryIndex() const { return handPickedStoryIndex + nStoryIndex; }
    int itemCount() const;
    // The pointers are raw and keep no page alive, so use the list at once and don't store it.
    std::vector<IGStoryPreviewCell*> sortedPages() const;
    void restore(IGStoryPreviewCell& page, int n);
    void firstScroll();
    void stopEverything();
    void closeLater();
    void settleVisiblePage();
    // The result is a plain pointer so that having no group can be reported as null. It is only
    // borrowed, and callers must check it.
    const graphql::StoryData* currentGroup() const;
    void sendCompleteContent();

    bool dismissed_ = false;
};

} // namespace orvo
