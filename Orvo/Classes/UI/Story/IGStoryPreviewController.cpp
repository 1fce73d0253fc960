/*
 * Runs the story viewer, a collection view with one story per page, and decides which page plays.
 * The first appearance loads the list, jumps to the chosen story and starts it; from then on the
 * display and scroll callbacks pause, restore, stop and start pages. Pages call back to turn to a
 * neighbour, open content, close the viewer or report user actions as analytics events. The
 * callbacks cooperate through nStoryIndex, the story expected on screen, story_copy, the story
 * being left, and the isCompletelyVisible mark on each story. Playback is stopped before the
 * viewer is dismissed.
 */
#include "Classes/UI/Story/IGStoryPreviewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Analytics/ConvivaManager.hpp"
#include "Analytics/EventValue.hpp"
#include "Classes/UI/Story/IGStoryPreviewView.hpp"
#include "Core/Network/Models/DataLink.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace orvo {

namespace {

// The whole text must be a base-10 number that fits 64 bits, otherwise the result is "0". "42"
// stays "42" and "007" becomes "7", while "12a", " 12", "+5" and an empty text all give "0".
std::string decimalOrZero(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return "0";
    }
    return std::to_string(value);
}

// A null snap and a missing title both become "N/A"; a title that is present but empty is passed
// on as it is.
std::string titleOf(const std::shared_ptr<IGSnap>& snap) {
    return snap && snap->title ? *snap->title : "N/A";
}

// The values of the story strip's events: title, swipe type and the swipe value as a number.
struct StoryValues {
    std::string name;
    std::string type;
    std::string programId;
};

StoryValues storyValues(const std::shared_ptr<IGSnap>& snap) {
    return {titleOf(snap), snap ? std::string(rawValue(snap->swipeType)) : "N/A",
            snap ? decimalOrZero(snap->swipeValue) : "0"};
}

} // namespace

// A null list is replaced by an empty one, so later code can follow the stories pointer. The index
// is stored unchecked and clamped in firstScroll, where the item count is used.
IGStoryPreviewController::IGStoryPreviewController(std::shared_ptr<IGStories> list, int index)
    : stories(list ? std::move(list) : std::make_shared<IGStories>()), handPickedStoryIndex(index) {
    // Restricting the recognizer to downward swipes leaves sideways movement to the paging.
    dismissGesture->direction = platform::swipeDirectionDown;
}

IGStoryPreviewController::~IGStoryPreviewController() = default;

// Builds the view tree without setting a data source, so this method asks for no pages;
// firstScroll does that later.
void IGStoryPreviewController::loadView() {
    platform::UIViewController::loadView();
    auto root = std::make_shared<IGStoryPreviewView>(platform::UIScreen::main().bounds());
    root->layoutType = LayoutType::cubic;
    root->setBackgroundColor(platform::UIColor::black());
    snapsCollectionView = root->snapsCollectionView();
    snapsCollectionView->setFrame(root->bounds());
    snapsCollectionView->setAutoresizingMask(platform::flexibleWidth | platform::flexibleHeight);
    snapsCollectionView->setAccessibilityIdentifier("story.viewer");
    root->addSubview(snapsCollectionView);
    setView(root);
    dismissGesture->addTarget(this, &IGStoryPreviewController::didSwipeDown);
    snapsCollectionView->addGestureRecognizer(dismissGesture);
}

void IGStoryPreviewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    // Cleared on each appearance, because a viewer that is presented again could otherwise not be
    // dismissed.
    dismissed_ = false;
    if (executeOnce) {
        return;
    }
    // The weak reference lets the queued call do nothing if the viewer is gone by then.
    // executeOnce is set inside firstScroll, so two appearances in quick succession may queue two
    // calls, and the second returns at its own check.
    platform::WeakRef<IGStoryPreviewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* viewer = self.get()) {
            viewer->firstScroll();
        }
    });
}

// The order matters: the data source must be in place before the reload, the first layout gives
// the scroll something to move to, and the second creates the target page so that visiblePage can
// find it.
void IGStoryPreviewController::firstScroll() {
    if (executeOnce) {
        return;
    }
    snapsCollectionView->setDataSource(this);
    snapsCollectionView->setDelegate(this);
    snapsCollectionView->reloadData();
    snapsCollectionView->layoutIfNeeded();
    // With three stories an index of 9 becomes 2 and -1 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty list, since clamp needs a range that is not reversed.
    const int target = std::clamp(handPickedStoryIndex, 0, std::max(0, itemCount() - 1));
    if (itemCount() > 0) {
        snapsCollectionView->scrollToItem({0, target}, platform::scrollPositionCenteredHorizontally, false);
        snapsCollectionView->layoutIfNeeded();
    }
    // Set after the layouts, because cellForItem overwrites nStoryIndex for each page it builds.
    // handPickedStoryIndex is zeroed next, since later lookups add it to the item index and would
    // land on the wrong story.
    nStoryIndex = target;
    handPickedStoryIndex = 0;
    executeOnce = true;
    if (auto* page = visiblePage()) {
        if (page->story()) {
            // Marks the story as started, so a later settleVisiblePage does not start it a second
            // time.
            page->story()->isCompletelyVisible = true;
        }
        page->startProgressors();
    }
}

void IGStoryPreviewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // Covers a screen that goes away without dismissViewer; after dismissViewer it repeats a stop
    // already made.
    stopEverything();
}

// Bars, timers, players, observers and the video-quality session end with the viewer.
void IGStoryPreviewController::stopEverything() {
    // The collection view is missing until loadView has run.
    if (!snapsCollectionView) {
        return;
    }
    for (const auto& cell : snapsCollectionView->visibleCells()) {
        auto* page = dynamic_cast<IGStoryPreviewCell*>(cell.get());
        if (page == nullptr || !page->story()) {
            continue;
        }
        // Lets settleVisiblePage start this story again if the viewer comes back.
        page->story()->isCompletelyVisible = false;
        page->videoSnapIndex = page->snapIndex();
        page->stopVideoSnap();
        for (const auto& bar : page->storyHeaderView->getProgressView().subviews()) {
            bar->layer()->removeAllAnimations();
        }
    }
}

// Tells the strip nothing and sends no event.
void IGStoryPreviewController::didSwipeDown(platform::UIGestureRecognizer&) {
    dismissViewer();
}

// Takes the smaller of the declared count and the number of stories held, so an index below the
// result stays inside the vector. A count of 5 with 3 stories held gives 3.
int IGStoryPreviewController::itemCount() const {
    return stories ? static_cast<int>(std::min<std::int64_t>(
                         stories->count, static_cast<std::int64_t>(stories->stories.size())))
                   : 0;
}

int IGStoryPreviewController::numberOfItems(platform::UICollectionView&, int) {
    return itemCount();
}

std::shared_ptr<platform::UICollectionViewCell>
IGStoryPreviewController::cellForItem(platform::UICollectionView& cv, platform::IndexPath indexPath) {
    // Requires kReuseIdentifier to be registered for IGStoryPreviewCell, since the cast result is
    // used directly.
    auto cell = std::dynamic_pointer_cast<IGStoryPreviewCell>(
        cv.dequeueReusableCell(IGStoryPreviewCell::kReuseIdentifier, indexPath));
    cell->setStory(stories->story(indexPath.item));
    cell->delegate = this;
    // The header reports to its own page, which in turn talks to the viewer through delegate.
    cell->storyHeaderView->delegate = cell.get();
    cell->tracker = this;
    cell->isStoryLineUp = isStoryLineUp;
    // Records the page built last. willDisplayCell compares against it, and didEndDisplayingCell
    // puts it back when a drag is abandoned.
    nStoryIndex = indexPath.item;
    return cell;
}

// Full-size items together with the zero spacings below make page origins coincide with resting
// scroll offsets, which visiblePage depends on.
std::optional<platform::CGSize> IGStoryPreviewController::sizeForItem(platform::UICollectionView& cv,
                                                                      platform::IndexPath) {
    return cv.bounds().size;
}

std::optional<platform::CGFloat>
IGStoryPreviewController::minimumLineSpacingForSection(platform::UICollectionView&, int) {
    return 0;
}

std::optional<platform::CGFloat>
IGStoryPreviewController::minimumInteritemSpacingForSection(platform::UICollectionView&, int) {
    return 0;
}

// visibleCells promises no order, so pages are sorted by row and then from left to right; in a
// single row the front is the leftmost page. The pointers are borrowed from the collection view
// and are meant for immediate use.
std::vector<IGStoryPreviewCell*> IGStoryPreviewController::sortedPages() const {
    std::vector<IGStoryPreviewCell*> pages;
    for (const auto& cell : snapsCollectionView->visibleCells()) {
        if (auto* page = dynamic_cast<IGStoryPreviewCell*>(cell.get())) {
            pages.push_back(page);
        }
    }
    std::sort(pages.begin(), pages.end(), [](const IGStoryPreviewCell* a, const IGStoryPreviewCell* b) {
        const auto fa = a->frame();
        const auto fb = b->frame();
        return fa.origin.y != fb.origin.y ? fa.origin.y < fb.origin.y : fa.origin.x < fb.origin.x;
    });
    return pages;
}

// Looks for a page whose left edge is within one point of the scroll offset. With pages 390 wide,
// offset 780 finds the page at 780. Offset 500, in mid-drag, matches none and falls back to the
// leftmost visible page, at 390.
IGStoryPreviewCell* IGStoryPreviewController::visiblePage() const {
    const auto pages = sortedPages();
    const double offset = snapsCollectionView->contentOffset().x;
    for (auto* page : pages) {
        if (std::abs(page->frame().origin.x - offset) < 1) {
            return page;
        }
    }
    return pages.empty() ? nullptr : pages.front();
}

// Brings a page to snap n. The bars are rebuilt first, so that fillupLastPlayedSnaps works on new
// ones, and the earlier snaps are stepped through before n itself is set. For n = 2 and a width of
// 390 the page gets indexes 0 and 1, offset 780, two filled bars, then index 2.
void IGStoryPreviewController::restore(IGStoryPreviewCell& page, int n) {
    page.storyHeaderView->clearTheProgressorSubviews();
    page.storyHeaderView->createSnapProgressors();
    std::cout << "fillUpMissingImageViews\n";
    for (int i = 0; i < n; ++i) {
        page.setSnapIndex(i);
    }
    if (n > 0) {
        page.scrollview->setContentOffset({page.scrollview->frame().size.width * n, 0});
    }
    page.fillupLastPlayedSnaps(n);
    page.setSnapIndex(n);
    page.observeApplicationState();
}

// Pauses the page being left and restores the arriving one at its last played snap. In a drag from
// story 1 to story 2, page 1 is paused and kept in story_copy, cellForItem has set nStoryIndex to
// 2, and so page 2 passes the check and is restored. Playback itself starts later, when the old
// page has left the screen.
void IGStoryPreviewController::willDisplayCell(platform::UICollectionView&,
                                               platform::UICollectionViewCell& cell,
                                               platform::IndexPath indexPath) {
    auto* page = dynamic_cast<IGStoryPreviewCell*>(&cell);
    if (page == nullptr) {
        return;
    }
    const auto pages = sortedPages();
    // The arriving page may already be among the visible cells, so it is excluded from being
    // paused here.
    if (!pages.empty() && pages.front() != page && pages.front()->story()) {
        auto* first = pages.front();
        first->pauseSnapProgress(static_cast<int>(first->story()->lastPlayedSnapIndex));
        story_copy = first->story();
    }
    int n = 0;
    if (story_copy) {
        // Once a story has been left, a page other than the expected one keeps its state and is
        // not restored.
        if (indexPath.item != nStoryIndex) {
            return;
        }
        // handPickedStoryIndex is 0 after firstScroll, so from then on this is the story at the
        // item itself.
        auto story = stories->story(indexPath.item + handPickedStoryIndex);
        n = story ? static_cast<int>(story->lastPlayedSnapIndex) : 0;
    } else if (page->story()) {
        n = static_cast<int>(page->story()->lastPlayedSnapIndex);
        page->story()->isCompletelyVisible = true;
    }
    restore(*page, n);
}

// Tells a finished page turn from an abandoned drag by comparing the remaining story with
// story_copy. If they differ, the departed page is stopped and the visible one starts. If they are
// the same story, the user has returned to it, so its bar and video resume where they were paused.
void IGStoryPreviewController::didEndDisplayingCell(platform::UICollectionView& cv,
                                                    platform::UICollectionViewCell& cell,
                                                    platform::IndexPath) {
    auto* visible = visiblePage();
    if (visible == nullptr || &cell == visible || !cv.indexPathForCell(visible) || !visible->story()) {
        return;
    }
    visible->story()->isCompletelyVisible = true;
    if (!story_copy || story_copy != visible->story()) {
        if (auto* ended = dynamic_cast<IGStoryPreviewCell*>(&cell)) {
            ended->videoSnapIndex = ended->snapIndex();
            ended->stopVideoSnap();
        }
        visible->startProgressors();
        return;
    }
    // Building the neighbour page moved nStoryIndex. A drag from story 1 towards 2 that is let go
    // leaves it at 2, and this sets it back to 1.
    nStoryIndex = cv.indexPathForCell(visible)->item;
    const int last = static_cast<int>(visible->story()->lastPlayedSnapIndex);
    if (auto* bar = visible->getProgressView(last)) {
        bar->resume();
    }
    auto snap = visible->story()->snap(last);
    if (snap && snap->mimeType == "video") {
        // The video view, or its player, may not exist yet for this snap, in which case there is
        // nothing to resume.
        if (auto* video = visible->getVideoView(last); video != nullptr && video->player) {
            video->player->play();
        }
    }
}

// Holds the bar and the video together while the finger moves the page, so that they stay in step.
// If the drag is abandoned, didEndDisplayingCell resumes both.
void IGStoryPreviewController::scrollViewWillBeginDragging(platform::UIScrollView&) {
    const auto cells = snapsCollectionView->visibleCells();
    auto* page = cells.empty() ? nullptr : dynamic_cast<IGStoryPreviewCell*>(cells.front().get());
    if (page == nullptr || !page->story()) {
        return;
    }
    const int last = static_cast<int>(page->story()->lastPlayedSnapIndex);
    page->pauseSnapProgress(last);
    if (auto* video = page->getVideoView(last); video != nullptr && video->player) {
        video->player->pause();
    }
}

// Closes the viewer when it is pulled past either end. If the rightmost visible page is item 0, no
// later story is in view; if the leftmost is the last item, no earlier one is. With stories 0 to
// 2, a drag from 2 towards 1 shows both, so the leftmost is 1 and nothing closes.
void IGStoryPreviewController::scrollViewDidEndDragging(platform::UIScrollView&, bool) {
    const auto pages = sortedPages();
    if (pages.empty()) {
        return;
    }
    const auto first = snapsCollectionView->indexPathForCell(pages.front());
    const auto last = snapsCollectionView->indexPathForCell(pages.back());
    if (!first || !last) {
        return;
    }
    if (last->item == 0) {
        closeLater();
    } else if (first->item == itemCount() - 1) {
        if (isStoryLineUp) {
            sendCompleteContent();
        }
        closeLater();
    }
}

// After a page turn made in code, the page that came on screen plays, unless its appearance
// started it already.
void IGStoryPreviewController::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    platform::WeakRef<IGStoryPreviewController> self(this);
    platform::RunLoop::main().async([self] {
        if (auto* viewer = self.get()) {
            viewer->settleVisiblePage();
        }
    });
}

// isCompletelyVisible serves as the "already started" mark that the display callbacks may have set
// first. A dismissed viewer is skipped as well, so a late call cannot restart playback while it
// closes.
void IGStoryPreviewController::settleVisiblePage() {
    snapsCollectionView->layoutIfNeeded();
    auto* page = visiblePage();
    if (page == nullptr || !page->story() || page->story()->isCompletelyVisible || dismissed_) {
        return;
    }
    // The other pages are stopped before this one starts, so that two videos do not play at once.
    for (auto* other : sortedPages()) {
        if (other != page) {
            other->videoSnapIndex = other->snapIndex();
            other->stopVideoSnap();
        }
    }
    page->story()->isCompletelyVisible = true;
    page->startProgressors();
}

// Several calls within the delay still lead to one dismissal, because dismissViewer checks
// dismissed_. The weak reference covers a viewer released in the meantime.
void IGStoryPreviewController::closeLater() {
    platform::WeakRef<IGStoryPreviewController> self(this);
    platform::RunLoop::main().asyncAfter(0.2, [self] {
        if (auto* viewer = self.get()) {
            viewer->dismissViewer();
        }
    });
}

// With three stories, the end of story 0 turns to story 1, while the end of story 2 closes the
// viewer. The strip is asked to reorder its stories in both cases, after the turn or the dismissal
// has been requested.
void IGStoryPreviewController::didCompletePreview() {
    // Closing may release this viewer: the strip is reached through a copy afterwards.
    const auto strip = storyDelegate;
    const int k = currentStoryIndex();
    if (k + 1 < itemCount()) {
        // The strip marks the group that ended.
        if (auto* target = strip.get()) {
            target->updateStory(k);
        }
        // The strip is fetched again before each call, because the call before it may have
        // released it.
        if (auto* target = strip.get()) {
            target->storyGroupViewed(k);
        }
        // Naming the finished story as the one being left makes didEndDisplayingCell start the
        // next page instead of resuming. nStoryIndex is set before the scroll so that
        // willDisplayCell accepts the arriving page.
        story_copy = stories->story(k);
        nStoryIndex = k + 1;
        handPickedStoryIndex = 0;
        snapsCollectionView->scrollToItem({0, nStoryIndex}, platform::scrollPositionRight, true);
    } else {
        if (isStoryLineUp) {
            sendCompleteContent();
        }
        dismissViewer();
    }
    if (auto* target = strip.get()) {
        target->reorderOpenedStories();
    }
}

// Turning back from the first story closes the viewer, as does an index outside the list. From
// story 2, story 2 is remembered as the one being left and the viewer scrolls to item 1. The strip
// is not told.
void IGStoryPreviewController::moveToPreviousStory() {
    const int a = nStoryIndex;
    if (a < 1 || a >= itemCount()) {
        dismissViewer();
        return;
    }
    story_copy = stories->story(a + handPickedStoryIndex);
    nStoryIndex = a - 1;
    snapsCollectionView->scrollToItem({0, a - 1}, platform::scrollPositionLeft, true);
}

void IGStoryPreviewController::dismissViewer() {
    if (dismissed_) {
        return;
    }
    // Set before anything else, so that a pending closeLater, a swipe or a tap finds the viewer
    // already closing. Playback stops before the animated dismissal begins.
    dismissed_ = true;
    stopEverything();
    dismiss(true);
}

void IGStoryPreviewController::openSnapContent(const LandscapeLargeCollectionCellEntity& item) {
    // The dismissal may release this viewer: only copies are used after it.
    const auto strip = storyDelegate;
    const auto content = item;
    dismissViewer();
    // Content of the DEFAULT type has no target to open, so the viewer just closes.
    if (content.contentType == rawValue(SwipeType::DEFAULT)) {
        return;
    }
    if (auto* target = strip.get()) {
        target->openContent(content);
    }
}

// Groups are matched to stories by position, so storiesDataModel must be in the same order as the
// stories list. The pointer refers into that vector and is valid until the vector changes; a
// missing model or an index out of range gives null.
const graphql::StoryData* IGStoryPreviewController::currentGroup() const {
    const int k = currentStoryIndex();
    if (!storiesDataModel || k < 0 || static_cast<std::size_t>(k) >= storiesDataModel->size()) {
        return nullptr;
    }
    return &(*storiesDataModel)[static_cast<std::size_t>(k)];
}

// Reports the last snap of the last story, whichever page is showing, together with the current
// group. Missing data is sent as "N/A", or as "0" for the program id, so the event goes out even
// for an empty list.
void IGStoryPreviewController::sendCompleteContent() {
    const auto last = stories->stories.empty() ? nullptr : stories->stories.back();
    const auto snap = last && !last->snaps.empty() ? last->snaps.back() : nullptr;
    const auto* group = currentGroup();
    AnalyticManager::shared().logCompleteContent(snap ? snap->internalIdentifier : "N/A", titleOf(snap),
                                                 std::to_string(group ? group->program_id().value_or(0) : 0),
                                                 group ? eventValue(group->title()) : "N/A", "not_available",
                                                 "not_available", "not_available");
}

namespace {

using Text = const std::string&;
using LineUpEvent = void (AnalyticHomeEvents::*)(Text, Text, Text, Text, Text, Text, Text);
using StoryEvent = void (AnalyticHomeEvents::*)(Text, Text, Text);

// Gives the shared manager as AnalyticHomeEvents, the class whose member pointers the two senders
// below call.
AnalyticHomeEvents& homeEvents() {
    return AnalyticManager::shared();
}

// The seven values are all strings and are matched by position, so a swapped pair would still
// compile. A snap identifier that is not a number is sent as "0", whereas sendCompleteContent
// sends it unchanged.
void sendLineUp(LineUpEvent event, const std::shared_ptr<IGSnap>& snap, const graphql::StoryData* group) {
    (homeEvents().*event)(snap ? decimalOrZero(snap->internalIdentifier) : "0", titleOf(snap),
                          std::to_string(group ? group->program_id().value_or(0) : 0),
                          group ? eventValue(group->title()) : "N/A", "not_available", "not_available",
                          "not_available");
}

// Story events describe the snap alone and carry no group, so they work without storiesDataModel.
void sendStory(StoryEvent event, const std::shared_ptr<IGSnap>& snap) {
    const auto values = storyValues(snap);
    (homeEvents().*event)(values.name, values.type, values.programId);
}

} // namespace

void IGStoryPreviewController::trackClose(const std::shared_ptr<IGSnap>& snap) {
    if (isStoryLineUp) {
        sendLineUp(&AnalyticHomeEvents::logClickCloseContent, snap, currentGroup());
        return;
    }
    const auto values = storyValues(snap);
    // This event takes the program id first, unlike the order used in sendStory.
    AnalyticManager::shared().logHomepageStoryCloseButtonClicked(values.programId, values.name, values.type);
}

void IGStoryPreviewController::trackClickHere(const std::shared_ptr<IGSnap>& snap) {
    if (isStoryLineUp) {
        sendLineUp(&AnalyticHomeEvents::logClickHere, snap, currentGroup());
        return;
    }
    const auto values = storyValues(snap);
    AnalyticManager::shared().logHomepageStoryClickHere(values.name, values.type, values.programId,
                                                        values.type);
}

// This tracker and the three after it share one pattern: in line-up mode the event carries the
// snap and its group, otherwise just the snap's title, swipe type and number.
void IGStoryPreviewController::trackSwipePrevious(const std::shared_ptr<IGSnap>& snap) {
    isStoryLineUp ? sendLineUp(&AnalyticHomeEvents::logSwipePreviousContent, snap, currentGroup())
                  : sendStory(&AnalyticHomeEvents::logHomepageStorySwipePrevious, snap);
}

void IGStoryPreviewController::trackSwipeNext(const std::shared_ptr<IGSnap>& snap) {
    isStoryLineUp ? sendLineUp(&AnalyticHomeEvents::logSwipeNextContent, snap, currentGroup())
                  : sendStory(&AnalyticHomeEvents::logHomepageStorySwipeNext, snap);
}

void IGStoryPreviewController::trackClickPrevious(const std::shared_ptr<IGSnap>& snap) {
    isStoryLineUp ? sendLineUp(&AnalyticHomeEvents::logClickPreviousContent, snap, currentGroup())
                  : sendStory(&AnalyticHomeEvents::logHomepageStoryClickPrevious, snap);
}

void IGStoryPreviewController::trackClickNext(const std::shared_ptr<IGSnap>& snap) {
    isStoryLineUp ? sendLineUp(&AnalyticHomeEvents::logClickNextContent, snap, currentGroup())
                  : sendStory(&AnalyticHomeEvents::logHomepageStoryClickNext, snap);
}

// Starts a video-quality session for the snap's player. snapIndex must be the snap's position in
// the group's story elements. Without a group, an element at that position or an id, it returns
// and no session is started.
void IGStoryPreviewController::trackVideoPlayback(int snapIndex,
                                                  const std::shared_ptr<platform::AVPlayer>& player) {
    const auto* group = currentGroup();
    if (group == nullptr) {
        return;
    }
    const auto elements = group->story();
    if (!elements || snapIndex < 0 || static_cast<std::size_t>(snapIndex) >= elements->size() ||
        !(*elements)[static_cast<std::size_t>(snapIndex)]) {
        return;
    }
    const auto detail = (*elements)[static_cast<std::size_t>(snapIndex)]->fragments().storyDetailData();
    if (!detail.id()) {
        return;
    }
    DataLink link;
    link.id = detail.id();
    // The program id comes from the group, while the id, title and video link come from the snap's
    // own detail.
    link.programId = group->program_id();
    link.title = detail.title();
    link.contentType = isStoryLineUp ? "short video" : "story";
    link.url = detail.link_video();
    // Must follow the same flag as contentType above, so that the label and the player type
    // describe the same kind of playback.
    const auto type = isStoryLineUp ? NPlayerType::storyLineUp : NPlayerType::story;
    ConvivaManager::shared().startSession(
        player, ConvivaManager::makeContentInfo(StoryContent{detail, snapIndex}, link, type));
}

} // namespace orvo
