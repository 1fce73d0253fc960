/*
 * Exercises three separate parts of the UI layer: paging between view controllers, the keyboard's
 * notifications and background tasks. Each test resets the shared UI state first, because the
 * notification centre, the screen and the task list are reached through process-wide accessors.
 * The outcomes are read straight after each call, so the page changes, notifications and expiry
 * handlers must have run by the time the call returns.
 */
#include "support/UIKitFixture.hpp"

#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIBackgroundTasks.hpp"
#include "platform/uikit/UIKeyboard.hpp"
#include "platform/uikit/UIPageViewController.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

// Two pages in a row, and what the page view told its delegate.
struct TwoPages : UIPageViewControllerDataSource, UIPageViewControllerDelegate {
    std::vector<std::shared_ptr<UIViewController>> pages{std::make_shared<UIViewController>(),
                                                         std::make_shared<UIViewController>()};
    int finished = 0;

    // Pages are told apart by address. The first page has nothing before it and the last nothing
    // after it, and the null returned there is what makes a swipe past either end fail.
    std::shared_ptr<UIViewController> pageViewControllerBefore(UIPageViewController&,
                                                               UIViewController& page) override {
        return &page == pages[1].get() ? pages[0] : nullptr;
    }
    std::shared_ptr<UIViewController> pageViewControllerAfter(UIPageViewController&,
                                                              UIViewController& page) override {
        return &page == pages[0].get() ? pages[1] : nullptr;
    }
    void pageViewControllerDidFinishAnimating(UIPageViewController&, bool,
                                              const std::vector<std::shared_ptr<UIViewController>>&,
                                              bool completed) override {
        // Counts completed changes alone, so a swipe that is called off would not raise the
        // number.
        finished += completed ? 1 : 0;
    }
};

TEST(PageViewController, ShowsOnePageAndSwipesToItsNeighbours) {
    ::support::resetUIKit();
    auto pager = std::make_shared<UIPageViewController>();
    auto pages = std::make_shared<TwoPages>();
    pager->dataSource = pages;
    pager->delegate = pages;
    pager->setViewControllers({pages->pages[0]}, UIPageViewControllerNavigationDirection::forward, false);
    pager->loadViewIfNeeded();
    EXPECT_EQ(pages->pages[0]->parent(), pager.get());
    EXPECT_EQ(pages->finished, 0); // shown from code: no one is told

    EXPECT_FALSE(pager->swipe(UIPageViewControllerNavigationDirection::reverse));
    EXPECT_TRUE(pager->swipe(UIPageViewControllerNavigationDirection::forward));
    EXPECT_EQ(pager->viewControllers().front(), pages->pages[1]);
    // A swipe moves the containment too: the page left behind loses its parent, and the new page's
    // view hangs in the pager's view.
    EXPECT_EQ(pages->pages[0]->parent(), nullptr);
    EXPECT_EQ(pages->pages[1]->view()->superview(), pager->view().get());
    EXPECT_EQ(pages->finished, 1);
    EXPECT_FALSE(pager->swipe(UIPageViewControllerNavigationDirection::forward));
}

TEST(Keyboard, NotificationsCarryTheEndFrame) {
    ::support::resetUIKit();
    // Optional because a notification may carry no frame; the last check of this test reads one
    // without and gets nothing.
    std::vector<std::optional<CGRect>> frames;
    auto show = NotificationCenter::defaultCenter().addObserver(
        UIKeyboardWillShowNotification,
        [&](const Notification& note) { frames.push_back(keyboardEndFrame(note)); });
    auto hide = NotificationCenter::defaultCenter().addObserver(
        UIKeyboardWillHideNotification,
        [&](const Notification& note) { frames.push_back(keyboardEndFrame(note)); });
    postKeyboardWillShow(300);
    postKeyboardWillHide();
    const auto screen = UIScreen::main().bounds().size;
    ASSERT_EQ(frames.size(), 2u);
    // The keyboard stands on the bottom edge over the full width: on a screen 844 points high its
    // top would be at 844 - 300 = 544. When it hides, its top is at the screen's height, just
    // below the visible area.
    EXPECT_EQ(frames[0], (CGRect{0, screen.height - 300, screen.width, 300}));
    EXPECT_EQ(frames[1]->origin.y, screen.height);
    EXPECT_EQ(keyboardEndFrame(Notification{"x", std::nullopt}), std::nullopt);
}

TEST(BackgroundTasks, RunUntilEndedOrExpired) {
    ::support::resetUIKit();
    auto& tasks = UIBackgroundTasks::shared();
    int expired = 0;
    const auto first = tasks.beginBackgroundTask([&] { ++expired; });
    // Declared before the call so that the handler can capture it by reference; by the time the
    // handler runs, it holds the identifier just handed out.
    UIBackgroundTaskIdentifier second = 0;
    second = tasks.beginBackgroundTask([&] {
        ++expired;
        // The task ends itself while expireAll is still at work, so expireAll has to cope with its
        // tasks being removed under it.
        tasks.endBackgroundTask(second);
    });
    EXPECT_NE(first, second);
    EXPECT_EQ(tasks.runningCount(), 2u);
    tasks.endBackgroundTask(first);
    tasks.expireAll();
    // Just the second handler has run: the first task was ended before the expiry, and ending a
    // task does not call its handler.
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(tasks.runningCount(), 0u);
    // A task without a handler is accepted, and resetting the application clears it from the
    // running tasks.
    tasks.beginBackgroundTask({});
    UIApplication::shared().reset();
    EXPECT_EQ(tasks.runningCount(), 0u);
}

} // namespace
} // namespace platform
