#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <vector>

namespace platform {

class UIPageViewController;

enum class UIPageViewControllerNavigationDirection { forward, reverse };

// Where the pages before and after a page come from.
class UIPageViewControllerDataSource {
public:
    virtual ~UIPageViewControllerDataSource() = default;
    virtual std::shared_ptr<UIViewController>
    pageViewControllerBefore(UIPageViewController& pageViewController, UIViewController& page) = 0;
    virtual std::shared_ptr<UIViewController>
    pageViewControllerAfter(UIPageViewController& pageViewController, UIViewController& page) = 0;
};

class UIPageViewControllerDelegate {
public:
    virtual ~UIPageViewControllerDelegate() = default;
    // A swipe ended; `completed` is false when the old page stayed.
    virtual void
    pageViewControllerDidFinishAnimating(UIPageViewController& pageViewController, bool finished,
                                         const std::vector<std::shared_ptr<UIViewController>>& previous,
                                         bool completed) = 0;
};

// A stand-in of the scrolling page view: shows one page at a time, filling its view. Pages change
// from code (setViewControllers) or by a swipe (swipe), which asks the data source for the
// neighbour and tells the delegate when it is done; pages shown from code tell no one.
class UIPageViewController : public UIViewController {
public:
    UIPageViewController();

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return pages_; }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> pages,
                            UIPageViewControllerNavigationDirection direction, bool animated);
    // A finished swipe towards the next page (forward) or the previous one; false when the data
    // source has none there.
    bool swipe(UIPageViewControllerNavigationDirection direction);

    std::weak_ptr<UIPageViewControllerDataSource> dataSource;
    std::weak_ptr<UIPageViewControllerDelegate> delegate;

    void viewDidLoad() override;

private:
    void show(std::shared_ptr<UIViewController> page);

    std::vector<std::shared_ptr<UIViewController>> pages_;
};

} // namespace platform
