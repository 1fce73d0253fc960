/*
 * Feeds a page view from a fixed list of pages and reports finished swipes to the host. Neighbours
 * are found by looking up the current page's position, and a page outside the list has none.
 */
#include "Classes/UI/LiveTV/LiveTVPages.hpp"

#include <utility>

namespace orvo {

LiveTVPages::LiveTVPages(LiveTVPagesHost* host,
                         std::vector<std::shared_ptr<platform::UIViewController>> pages)
    : host_(host), pages_(std::move(pages)), controller_(std::make_shared<platform::UIPageViewController>()) {
}

std::shared_ptr<LiveTVPages>
LiveTVPages::make(LiveTVPagesHost* host, std::vector<std::shared_ptr<platform::UIViewController>> pages) {
    // The page view's links need a shared pointer to the part, which does not exist yet inside the
    // constructor, so they are set here.
    std::shared_ptr<LiveTVPages> part(new LiveTVPages(host, std::move(pages)));
    part->controller_->dataSource = part;
    part->controller_->delegate = part;
    return part;
}

void LiveTVPages::show(std::size_t index, platform::UIPageViewControllerNavigationDirection direction,
                       bool animated) {
    if (index < pages_.size()) {
        controller_->setViewControllers({pages_[index]}, direction, animated);
    }
}

std::size_t LiveTVPages::indexOf(const platform::UIViewController& page) const {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        // Pages are matched by identity, not by content.
        if (pages_[index].get() == &page) {
            return index;
        }
    }
    return pages_.size();
}

std::shared_ptr<platform::UIViewController>
LiveTVPages::pageViewControllerBefore(platform::UIPageViewController&, platform::UIViewController& page) {
    const std::size_t index = indexOf(page);
    return index == 0 || index >= pages_.size() ? nullptr : pages_[index - 1];
}

std::shared_ptr<platform::UIViewController>
LiveTVPages::pageViewControllerAfter(platform::UIPageViewController&, platform::UIViewController& page) {
    const std::size_t index = indexOf(page);
    // One test covers the last page and an unknown one: with two pages, positions 1 and 2 both
    // give none.
    return index + 1 >= pages_.size() ? nullptr : pages_[index + 1];
}

void LiveTVPages::pageViewControllerDidFinishAnimating(
    platform::UIPageViewController& pageViewController, bool,
    const std::vector<std::shared_ptr<platform::UIViewController>>&, bool completed) {
    // A swipe that was let go and fell back is not completed; the page has not changed, so the
    // host hears nothing.
    if (!completed || pageViewController.viewControllers().empty()) {
        return;
    }
    if (auto* host = host_.get()) {
        host->pageSwiped(indexOf(*pageViewController.viewControllers().back()));
    }
}

} // namespace orvo
