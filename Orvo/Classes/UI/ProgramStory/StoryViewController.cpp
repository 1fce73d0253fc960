/*
 * Pages through the programmes, building a fresh page for each request. A swipe asks for a
 * neighbour through the data source methods, while a finished page calls showPage; both end in
 * viewControllerAtIndex. `pages` and `storyModel` must be set before the view loads, because they
 * are copied into each page as it is built.
 */
#include "Classes/UI/ProgramStory/StoryViewController.hpp"

#include "Classes/UI/ProgramStory/PreviewStoryViewController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace orvo {

StoryViewController::StoryViewController() : platform::UIViewController("StoryViewController") {
    registerPlainScreenNib(nibName());
}

void StoryViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    pageViewController = std::make_shared<platform::UIPageViewController>();
    // shared_from_this() requires that a shared pointer already owns this controller when its view
    // loads; the result points at the data source part and shares that ownership.
    pageViewController->dataSource =
        std::shared_ptr<platform::UIPageViewControllerDataSource>(shared_from_this(), this);
    auto first = viewControllerAtIndex(currentIndex);
    const platform::WeakRef<StoryViewController> weakSelf(this);
    // Queued, so the first page is set after the pager has been added below. The task keeps the
    // page alive until then, but not this controller.
    platform::RunLoop::main().async([weakSelf, first] {
        auto* host = weakSelf.get();
        if (host && first) {
            host->pageViewController->setViewControllers(
                {first}, platform::UIPageViewControllerNavigationDirection::forward, false);
        }
    });
    pageViewController->view()->setFrame(view()->bounds());
    addChild(pageViewController);
    view()->addSubview(pageViewController->view());
    view()->sendSubviewToBack(pageViewController->view().get());
    pageViewController->didMove(this);
}

std::shared_ptr<PreviewStoryViewController> StoryViewController::viewControllerAtIndex(int index) {
    if (pages.empty() || index < 0 || index >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    auto page = std::make_shared<PreviewStoryViewController>();
    page->host = this;
    page->pageIndex = index;
    page->items = pages;
    page->storyModel = storyModel;
    // Names the page built last, which may be a neighbour that is not shown: asking for the page
    // before 2 sets it to 1.
    currentIndex = index;
    // Asking for the view loads it, and viewDidLoad reads the fields set above and sends the story
    // request, so they must be filled in before this line.
    page->view()->setTransform(platform::CGAffineTransform::makeScale(1.4, 1.4));
    return page;
}

void StoryViewController::showPage(int index) {
    auto page = viewControllerAtIndex(index);
    if (!page) {
        return;
    }
    const platform::WeakRef<StoryViewController> weakSelf(this);
    platform::RunLoop::main().async([weakSelf, page] {
        if (auto* host = weakSelf.get()) {
            host->pageViewController->setViewControllers(
                {page}, platform::UIPageViewControllerNavigationDirection::forward, true);
        }
    });
}

std::shared_ptr<platform::UIViewController>
StoryViewController::pageViewControllerBefore(platform::UIPageViewController&,
                                              platform::UIViewController& page) {
    auto* story = dynamic_cast<PreviewStoryViewController*>(&page);
    if (!story || story->pageIndex == 0) {
        return nullptr;
    }
    return viewControllerAtIndex(story->pageIndex - 1);
}

std::shared_ptr<platform::UIViewController>
StoryViewController::pageViewControllerAfter(platform::UIPageViewController&,
                                             platform::UIViewController& page) {
    auto* story = dynamic_cast<PreviewStoryViewController*>(&page);
    // With three pages, index 2 has no successor since 2 + 1 >= 3; a controller of another type
    // has none either.
    if (!story || story->pageIndex + 1 >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    return viewControllerAtIndex(story->pageIndex + 1);
}

} // namespace orvo
