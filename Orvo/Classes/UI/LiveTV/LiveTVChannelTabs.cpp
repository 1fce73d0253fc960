/*
 * Makes the live-TV screen's two tab bars and turns their taps into calls on the screen, which is
 * held weakly. Taps from both bars arrive in tabBarShouldSelectItem, which uses the bar's tag to
 * pass them to switchChannel or switchContent. These log the choice and queue the page change on
 * the main run loop. The bars are held weakly too, so showChannel and showContent do nothing until
 * a bar has been made or once it has gone.
 */
#include "Classes/UI/LiveTV/LiveTVChannelTabs.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/LiveTV/LiveTVChannel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/TabIndicator.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UIColor.hpp"

#include <algorithm>

namespace orvo {

namespace {

using Direction = platform::UIPageViewControllerNavigationDirection;

std::shared_ptr<TabIndicator> underline() {
    auto indicator = std::make_shared<TabIndicator>();
    indicator->underlineHeight = 2;
    return indicator;
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string channelTitle(std::int64_t number) {
    const auto* channel = liveTVChannel(number);
    return channel ? channel->title : "";
}

} // namespace

LiveTVChannelTabs::LiveTVChannelTabs(LiveTVChannelTabsHost* host) : host_(host) {
    // The tags carry meaning: a content tab's tag is its page index, a channel tab's tag is its
    // channel number.
    contentItems_ = {{std::string("LIVE"), 0}, {std::string("Catch Up TV"), 1}};
    for (const auto& channel : liveTVChannels()) {
        channelItems_.push_back({std::string(channel.title), static_cast<int>(channel.number)});
    }
}

std::shared_ptr<platform::MDCTabBar>
LiveTVChannelTabs::makeBar(platform::UIView& area, std::vector<platform::MDCTabBarItem> items, int tag) {
    auto bar = std::make_shared<platform::MDCTabBar>(area.bounds());
    bar->setItems(std::move(items));
    bar->setAutoresizingMask(platform::flexibleWidth | platform::flexibleLeftMargin |
                             platform::flexibleRightMargin | platform::flexibleBottomMargin);
    bar->setBackgroundColor(platform::UIColor::clear());
    bar->selectionIndicatorTemplate = underline();
    bar->setTag(tag);
    // shared_from_this works only once a shared_ptr owns this object, so no bar can be made from
    // the constructor.
    bar->delegate = shared_from_this();
    return bar;
}

std::shared_ptr<platform::MDCTabBar> LiveTVChannelTabs::makeContentBar(platform::UIView& area) {
    auto bar = makeBar(area, contentItems_, kContentTag);
    bar->setBottomDividerColor(ColorController::hexStringToUIColor("5f5f5f"));
    bar->setSelectionIndicatorColor(ColorController::hexStringToUIColor("fa262f"));
    bar->setSelectedItem(0, false);
    area.addSubview(bar);
    contentBar_ = bar.get();
    return bar;
}

std::shared_ptr<platform::MDCTabBar> LiveTVChannelTabs::makeChannelBar(platform::UIView& area) {
    auto bar = makeBar(area, channelItems_, kChannelTag);
    bar->setTitleTextTransform(platform::MDCTabBar::TitleTextTransform::uppercase);
    bar->setBottomDividerColor(platform::UIColor::black());
    bar->setSelectionIndicatorColor(platform::UIColor::rgba(0, 121.0 / 255, 1));
    // Must be set before showChannel below, which reaches the bar through this reference.
    channelBar_ = bar.get();
    if (auto* host = host_.get()) {
        showChannel(host->channelSelected());
    }
    area.addSubview(bar);
    return bar;
}

void LiveTVChannelTabs::showChannel(std::int64_t number) {
    auto* bar = channelBar_.get();
    // Channel numbers start at 1 and tab positions at 0, so channel 3 selects position 2. A number
    // out of range leaves the selection as it was.
    if (bar && number >= 1 && number <= static_cast<std::int64_t>(channelItems_.size())) {
        bar->setSelectedItem(static_cast<std::size_t>(number - 1), false);
    }
}

void LiveTVChannelTabs::showContent(std::size_t index, bool animated) {
    if (auto* bar = contentBar_.get(); bar && index < contentItems_.size()) {
        bar->setSelectedItem(index, animated);
    }
}

// The result tells the bar whether to move its selection. A tap on the selected tab is refused
// before anything is logged or switched.
bool LiveTVChannelTabs::tabBarShouldSelectItem(platform::MDCTabBar& tabBar,
                                               const platform::MDCTabBarItem& item) {
    const auto selected = tabBar.selectedIndex();
    if (selected && tabBar.items()[*selected].tag == item.tag) {
        return false;
    }
    return tabBar.tag() == kChannelTag ? switchChannel(item) : switchContent(item);
}

void LiveTVChannelTabs::showPageLater(std::size_t index, Direction direction) {
    // The task captures a weak copy of the host and not this object, so either may be gone by the
    // time it runs.
    platform::WeakRef<LiveTVChannelTabsHost> host = host_;
    platform::RunLoop::main().async([host, index, direction] {
        if (auto* screen = host.get()) {
            screen->showPage(index, direction, true);
        }
    });
}

// With no host left the tab still moves, but nothing is chosen or logged.
bool LiveTVChannelTabs::switchChannel(const platform::MDCTabBarItem& item) {
    auto* host = host_.get();
    if (!host) {
        return true;
    }
    // Comes first, so programOnAir below is asked after the host has been told of the new channel.
    host->chooseChannel(item.tag);
    // A tag outside the channel table is logged as channel 1.
    const std::string number = liveTVChannel(item.tag) ? std::to_string(item.tag) : "1";
    const std::string title = item.title.value_or(std::string());
    AnalyticManager::shared().logLivetvChannelClicked(number, title, host->programOnAir());
    AnalyticManager::shared().logChannelClicked(number, title);
    // Drops the stored date at each switch, so it does not carry over to the newly chosen channel.
    Defaults::remove(DefaultsKeys::selectedDate);
    host->hideChat();
    // Moves only the underline back to the live tab; the page itself is brought in by the queued
    // call that follows.
    showContent(0, false);
    showPageLater(0, Direction::forward);
    // For Kavi this gives "livetv/Kavi"; a tag outside the table leaves just "livetv/".
    const std::string screenName =
        "livetv/" + (liveTVChannel(item.tag) ? withoutBlanks(title) : std::string());
    platform::AnalyticsService::shared().setScreenName(screenName, std::string("livetvviewcontroller"));
    return true;
}

bool LiveTVChannelTabs::switchContent(const platform::MDCTabBarItem& item) {
    const std::size_t index = item.tag == 0 ? 0 : static_cast<std::size_t>(item.tag);
    // Live is the left tab, so going to it slides in reverse and going to catch-up slides forward.
    showPageLater(index, item.tag == 0 ? Direction::reverse : Direction::forward);
    // Without a host the channel counts as 0, which is not in the table, so its title is logged as
    // empty.
    const std::int64_t channel = host_.get() ? host_.get()->channelSelected() : 0;
    AnalyticManager::shared().logLivetvTabClicked(std::to_string(channel), channelTitle(channel),
                                                  item.title.value_or(std::string()));
    platform::AnalyticsService::shared().setScreenName(item.tag == 0 ? "livetv/live-tv" : "livetv/catchup",
                                                       std::string("livetvviewcontroller"));
    return true;
}

} // namespace orvo
