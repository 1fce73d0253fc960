#pragma once

#include "platform/uikit/MDCTabBar.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIPageViewController.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

// What the tabs part of the live-TV screen asks of the screen. The part holds it weakly.
class LiveTVChannelTabsHost : public virtual platform::Object {
public:
    ~LiveTVChannelTabsHost() override = default;

    // The channel selected (1 to 4) and the title of the programme on air on it.
    virtual std::int64_t channelSelected() const = 0;
    virtual const std::string& programOnAir() const = 0;
    // The viewer chose the channel `number`: its schedule and catch-up list follow.
    virtual void chooseChannel(std::int64_t number) = 0;
    // The page at `index` (0 live, 1 catch-up) slides in.
    virtual void showPage(std::size_t index, platform::UIPageViewControllerNavigationDirection direction,
                          bool animated) = 0;
    virtual void hideChat() = 0;
};

// The live-TV screen's two tab bars: the channels and, under them, live and catch-up. A tap on a
// channel chooses it and goes back to its live page; a tap on live or catch-up slides that page
// in; a tap on the tab already selected does nothing.
class LiveTVChannelTabs : public platform::MDCTabBarDelegate,
                          public std::enable_shared_from_this<LiveTVChannelTabs> {
public:
    // Made shared: the bars hold the part weakly as their delegate.
    explicit LiveTVChannelTabs(LiveTVChannelTabsHost* host);

    // The bars, made into their areas; each tells the part of its taps.
    std::shared_ptr<platform::MDCTabBar> makeContentBar(platform::UIView& area);
    std::shared_ptr<platform::MDCTabBar> makeChannelBar(platform::UIView& area);
    // The channel `number`'s tab shown selected (none outside the channels), without a tap.
    void showChannel(std::int64_t number);
    // The live (0) or catch-up (1) tab shown selected, without a tap.
    void showContent(std::size_t index, bool animated);

    bool tabBarShouldSelectItem(platform::MDCTabBar& tabBar, const platform::MDCTabBarItem& item) override;

private:
    static constexpr int kContentTag = 1;
    static constexpr int kChannelTag = 2;

    std::shared_ptr<platform::MDCTabBar> makeBar(platform::UIView& area,
                                                 std::vector<platform::MDCTabBarItem> items, int tag);
    bool switchChannel(const platform::MDCTabBarItem& item);
    bool switchContent(const platform::MDCTabBarItem& item);
    void showPageLater(std::size_t index, platform::UIPageViewControllerNavigationDirection direction);

    platform::WeakRef<LiveTVChannelTabsHost> host_;
    platform::WeakRef<platform::MDCTabBar> contentBar_, channelBar_;
    std::vector<platform::MDCTabBarItem> contentItems_, channelItems_;
};

} // namespace orvo
