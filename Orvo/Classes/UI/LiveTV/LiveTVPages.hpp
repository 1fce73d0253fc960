#pragma once

#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIPageViewController.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace orvo {

// What the pages part of the live-TV screen asks of the screen. The part holds it weakly.
class LiveTVPagesHost : public virtual platform::Object {
public:
    ~LiveTVPagesHost() override = default;

    // A swipe finished on the page at `index`: the content tab follows.
    virtual void pageSwiped(std::size_t index) = 0;
};

// The live-TV screen's pages (live, then catch-up) in one page view: the page shown, and the
// neighbour a swipe reaches (none past either end).
class LiveTVPages : public platform::UIPageViewControllerDataSource,
                    public platform::UIPageViewControllerDelegate,
                    public std::enable_shared_from_this<LiveTVPages> {
public:
    // The page view over `pages`, telling `host` of finished swipes.
    static std::shared_ptr<LiveTVPages> make(LiveTVPagesHost* host,
                                             std::vector<std::shared_ptr<platform::UIViewController>> pages);

    const std::shared_ptr<platform::UIPageViewController>& controller() const { return controller_; }
    // Shows the page at `index` (nothing outside the pages).
    void show(std::size_t index, platform::UIPageViewControllerNavigationDirection direction, bool animated);

    std::shared_ptr<platform::UIViewController>
    pageViewControllerBefore(platform::UIPageViewController&, platform::UIViewController& page) override;
    std::shared_ptr<platform::UIViewController>
    pageViewControllerAfter(platform::UIPageViewController&, platform::UIViewController& page) override;
    void pageViewControllerDidFinishAnimating(
        platform::UIPageViewController& pageViewController, bool finished,
        const std::vector<std::shared_ptr<platform::UIViewController>>& previous, bool completed) override;

private:
    LiveTVPages(LiveTVPagesHost* host, std::vector<std::shared_ptr<platform::UIViewController>> pages);
    // The position of `page` among the pages (their count when it is none of them).
    std::size_t indexOf(const platform::UIViewController& page) const;

    platform::WeakRef<LiveTVPagesHost> host_;
    std::vector<std::shared_ptr<platform::UIViewController>> pages_;
    std::shared_ptr<platform::UIPageViewController> controller_;
};

} // namespace orvo
