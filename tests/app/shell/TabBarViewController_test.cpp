/*
 * Checks the main tab bar: which screens it builds, how it looks, and the ways a tab gets
 * selected. Screens are created with the tab bar, so anything they read at that moment, such as
 * the stored token, must be in the stores before showTabs() is called. Selection arrives either as
 * a notification, which is validated and not reported to analytics, or as a user's tap, which
 * sends an event. The live TV notification also hands over a channel through the stored defaults.
 */
#include "ShellFixture.hpp"

#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/UGC/TabBarTalent/TabBarTalentViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/LiveTV/LiveTVViewController.hpp"
#include "Classes/UI/More/MoreViewController.hpp"
#include "Classes/UI/Trending/LibraryTempViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// Leaves building the tab bar to each test, so a test can fill the stores first.
class TabBarViewControllerTest : public test::ShellFixture {
protected:
    // A shown tab bar, built after the stores hold what the test put there.
    void showTabs() {
        // Calling this again replaces the earlier tab bar, so screen pointers taken from that one
        // should not be used afterwards.
        tabs = std::make_shared<TabBarViewController>();
        show(tabs);
    }

    // Gives the bottom screen of a tab's navigation stack. It is null when the tab is not a
    // navigation controller or its first screen is of another type, so a non-null result also
    // proves the type. An index outside the tabs throws from at().
    template <class Screen> Screen* root(int index) {
        auto* stack =
            dynamic_cast<platform::UINavigationController*>(tabs->viewControllers().at(index).get());
        return stack ? dynamic_cast<Screen*>(stack->viewControllers().front().get()) : nullptr;
    }

    // Names come back in the order the events were logged.
    std::vector<std::string> loggedEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::shared().calls("logEvent")) {
            names.push_back(call.name);
        }
        return names;
    }

    std::shared_ptr<TabBarViewController> tabs;
};

TEST_F(TabBarViewControllerTest, BuildsTheFiveTabsInOrder) {
    showTabs();
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_EQ(tabs->selectedIndex(), 0);
    auto* home = root<HomeNewViewController>(0);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->presenter->state().input.categoryId, 0);
    EXPECT_EQ(home->presenter->state().input.isSubCategory, false);
    auto* liveTV = root<LiveTVViewController>(2);
    ASSERT_NE(liveTV, nullptr);
    // This is the live TV screen's own inner tab, not an index in the tab bar.
    EXPECT_EQ(liveTV->liveTvTabSelected(), 1);
    EXPECT_NE(root<MoreViewController>(4), nullptr);
}

// Both tab bars are black with white for the selected tab, so the selected tab stands out.
TEST_F(TabBarViewControllerTest, BothTabBarsShowTheSelectedTabWhiteOnBlack) {
    showTabs();
    auto shortVideo = std::make_shared<TabBarTalentViewController>();
    shortVideo->loadViewIfNeeded();
    // The two bars are different classes, so both are cast to their common base to share one set
    // of checks.
    for (platform::UITabBarController* bar : {static_cast<platform::UITabBarController*>(tabs.get()),
                                              static_cast<platform::UITabBarController*>(shortVideo.get())}) {
        // The colour is optional and is dereferenced on the next line.
        ASSERT_TRUE(bar->tabBar().barTintColor().has_value());
        EXPECT_EQ(*bar->tabBar().barTintColor(), platform::UIColor::black());
        EXPECT_EQ(bar->tabBar().tintColor(), platform::UIColor::white());
        EXPECT_FALSE(bar->tabBar().isTranslucent());
    }
}

TEST_F(TabBarViewControllerTest, PartnerPageCarriesTheTokenStoredWhenTheTabsWereBuilt) {
    showTabs();
    // With no token stored, the parameter is still present and simply has nothing after the equals
    // sign.
    EXPECT_EQ(root<LibraryTempViewController>(3)->urlLink, partnerPageUrl() + "?platform=ios&token=");

    // Stored before the tabs are built again, because the address is put together during building.
    Defaults::set(DefaultsKeys::token, std::string("tok-1"));
    showTabs();
    auto* page = root<LibraryTempViewController>(3);
    EXPECT_EQ(page->urlLink, partnerPageUrl() + "?platform=ios&token=tok-1");
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(page->urlLink.rfind("https://", 0), 0u) << "the token travels over HTTPS only";
    EXPECT_TRUE(page->isHiddenNav);

    // A later token does not rebuild the address.
    Defaults::set(DefaultsKeys::token, std::string("tok-2"));
    EXPECT_EQ(page->urlLink, partnerPageUrl() + "?platform=ios&token=tok-1");
}

TEST_F(TabBarViewControllerTest, SelectedIndexNotificationTakesOnlyAnIntegerInRange) {
    showTabs();
    auto& center = platform::NotificationCenter::defaultCenter();
    struct Case {
        std::optional<platform::UserInfo> userInfo;
        int selected;
    };
    // The cases run in order on one tab bar, and a rejected notification must leave the previous
    // index. The first moves to 2; no data, a string "1", a wrong key and an index of 9 all leave
    // it there. A 64-bit 4 is accepted as well as a plain int. The closing 0 shows that a zero
    // index counts as a real value.
    const Case cases[] = {
        {platform::UserInfo{{"index", 2}}, 2},
        {std::nullopt, 2},
        {platform::UserInfo{{"index", std::string("1")}}, 2},
        {platform::UserInfo{{"other", 1}}, 2},
        {platform::UserInfo{{"index", 9}}, 2},
        {platform::UserInfo{{"index", std::int64_t{4}}}, 4},
        {platform::UserInfo{{"index", 0}}, 0},
    };
    for (const auto& c : cases) {
        center.post(platform::Notification{kSelectedIndexTabbar, c.userInfo});
        EXPECT_EQ(tabs->selectedIndex(), c.selected);
    }
    // Selection from code sends no analytics event.
    EXPECT_TRUE(loggedEvents().empty());
}

TEST_F(TabBarViewControllerTest, ATapOnATabSendsItsEvent) {
    showTabs();
    // Tab 0 is selected at the start, so it is tapped last; that way each tap in the list changes
    // the selection.
    const std::pair<int, const char*> taps[] = {
        {1, "liveevent_clicked"}, {2, "livetv_clicked"}, {3, "bottom_menu_clicked"},
        {4, "account_clicked"},   {0, "home_clicked"},
    };
    for (auto [index, event] : taps) {
        // Clearing the log for each tap lets the check below demand exactly one event.
        platform::AnalyticsService::shared().reset();
        tabs->userSelect(index);
        EXPECT_EQ(tabs->selectedIndex(), index);
        auto events = loggedEvents();
        ASSERT_EQ(events.size(), 1u) << event;
        EXPECT_EQ(events.front(), event);
    }
    platform::AnalyticsService::shared().reset();
    // The event for this tab also carries parameters, which the loop above did not look at.
    tabs->userSelect(3);
    auto call = platform::AnalyticsService::shared().calls("logEvent").front();
    EXPECT_EQ(call.parameters.at("button_name"), platform::ServiceValue{std::string("rozudu")});
    EXPECT_EQ(call.parameters.at("pillar"), platform::ServiceValue{std::string("general")});
}

TEST_F(TabBarViewControllerTest, GoToLiveTVStoresTheChannelAndSelectsLiveTV) {
    showTabs();
    // The channel travels as a string. The tab bar puts it in the defaults and then selects index
    // 2, where the live TV screen picks it up, so the value must be stored before that screen
    // reads it.
    platform::NotificationCenter::defaultCenter().post(kGoToLiveTV,
                                                       platform::UserInfo{{"channel", std::string("3")}});
    EXPECT_EQ(tabs->selectedIndex(), 2);
    // The live-TV screen applied the stored channel once and emptied it.
    EXPECT_EQ(Defaults::get(DefaultsKeys::selectedChannel), "");
}

} // namespace
} // namespace orvo
