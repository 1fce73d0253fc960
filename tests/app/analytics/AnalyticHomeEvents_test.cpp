#include "AnalyticTestFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/AnalyticsService.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;

const Keys homepageContentKeys = withUser({{"hompage_title", "#1"},
                                           {"content_type", "#2"},
                                           {"content_id", "#3"},
                                           {"content_name", "#4"},
                                           {"program_name", "#5"},
                                           {"genre", "#6"},
                                           {"portrait_image", "#7"},
                                           {"landscape_image", "#8"}});

const Keys bannerKeys = withUser({{"banner_id", "#1"},
                                  {"banner_type", "#2"},
                                  {"banner_title", "#3"},
                                  {"portrait_image", "#4"},
                                  {"landscape_image", "#5"}});

const Keys storyKeys =
    withUser({{"story_program_name", "#1"}, {"story_type", "#2"}, {"story_program_id", "#3"}});

const Keys storyContentKeys{{"user_id", "$userId"},
                            {"client_id", "$client"},
                            {"date_time", "$storyTime"},
                            {"content_id", "#1"},
                            {"content_name", "#2"},
                            {"program_id", "#3"},
                            {"program_name", "#4"},
                            {"video_category", "vod"},
                            {"video_content_type", "short_video"},
                            {"genre_id_level_1", "#5"},
                            {"genre_id_level_2", "#6"},
                            {"genre_level_1", "not_available"},
                            {"genre_level_2", "not_available"},
                            {"cast", "#7"},
                            {"pillar", "video"},
                            {"is_premium", "no"}};

EventCase storyContentCase(std::string event,
                           void (M::*method)(M::Text, M::Text, M::Text, M::Text, M::Text, M::Text, M::Text)) {
    return {std::move(event), 7,
            [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
            storyContentKeys};
}

EventCase storyCase(std::string event, void (M::*method)(M::Text, M::Text, M::Text)) {
    return {std::move(event), 3, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2]); }, storyKeys,
            positions(3)};
}

std::vector<EventCase> homeCases() {
    return {
        {"homepage_content_clicked", 8,
         [](M& m, const A& a) {
             m.logHomepageContentClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         },
         homepageContentKeys, positions(8)},
        {"homepage_live_event_clicked", 8,
         [](M& m, const A& a) {
             m.logHomepageLiveEventClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         },
         homepageContentKeys, positions(8)},
        {"homepage_special_event_clicked", 8,
         [](M& m, const A& a) {
             m.logHomepageSpecialEventClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
         },
         homepageContentKeys, positions(8)},
        {"homepage_content_play", 10,
         [](M& m, const A& a) {
             m.logHomepageContentPlay(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
         },
         [] {
             Keys keys = homepageContentKeys;
             keys.insert(keys.end(), {{"duration", "#9"}, {"video_duration", "#10"}});
             return keys;
         }(),
         positions(10)},
        {"select_content",
         4,
         [](M& m, const A& a) { m.logSelectContent(a[0], a[1], a[2], a[3]); },
         {{"id", "#1"}, {"content_type", "#2"}, {"content_name", "#3"}, {"genre", "#4"}}},
        {"homepage_banner_clicked", 5,
         [](M& m, const A& a) { m.logHomepageBannerClicked(a[0], a[1], a[2], a[3], a[4]); }, bannerKeys,
         positions(5)},
        {"homepage_banner_swipe", 5,
         [](M& m, const A& a) { m.logHomepageBannerSwipe(a[0], a[1], a[2], a[3], a[4]); }, bannerKeys,
         positions(5)},
        {"exclusive_clicked", 0, [](M& m, const A&) { m.logExclusiveClicked(); }, withUser({})},
        {"homepage_scroll_vertical", 0, [](M& m, const A&) { m.logHomepageScrollVertical(); }, withUser({})},
        {"homepage_scroll_horizontal", 0, [](M& m, const A&) { m.logHomepageScrollHorizontal(); },
         withUser({})},
        {"homepage_refresh", 0, [](M& m, const A&) { m.logHomepageRefresh(); }, withUser({})},
        {"click_show_more", 1, [](M& m, const A& a) { m.logClickShowMore(a[0]); }, {{"section_name", "#1"}}},
        {"home_clicked", 0, [](M& m, const A&) { m.logHomeClicked(); }, withUser({})},
        {"liveevent_clicked", 0, [](M& m, const A&) { m.logLiveeventClicked(); }, withUser({})},
        {"livetv_clicked", 0, [](M& m, const A&) { m.logLivetvClicked(); }, withUser({})},
        {"bottom_menu_clicked",
         0,
         [](M& m, const A&) { m.logBottomMenuClicked(); },
         {{"users_id", "Orvo 42"},
          {"button_name", "rozudu"},
          {"pillar", "general"},
          {"date_time", "$millis"}}},
        {"homepage_live_event_clicked", 2,
         [](M& m, const A& a) { m.logHomepageLiveEventClickedInLiveEvents(a[0], a[1]); },
         withUser({{"content_id", "#1"}, {"content_name", "#2"}}), positions(2)},
        {"homepage_live_event_tab_clicked",
         1,
         [](M& m, const A& a) { m.logHomepageLiveEventTabClicked(a[0]); },
         {{"users_id", ""}, {"date_time", "$millis"}, {"tab_name", "#1"}}},
        storyCase("homepage_story_clicked", &M::logHomepageStoryClicked),
        storyCase("homepage_story_view", &M::logHomepageStoryView),
        storyCase("homepage_story_swipe_previous", &M::logHomepageStorySwipePrevious),
        storyCase("homepage_story_swipe_next", &M::logHomepageStorySwipeNext),
        storyCase("homepage_story_click_previous", &M::logHomepageStoryClickPrevious),
        storyCase("homepage_story_click_next", &M::logHomepageStoryClickNext),
        {"homepage_story_close_button_clicked", 3,
         [](M& m, const A& a) { m.logHomepageStoryCloseButtonClicked(a[0], a[1], a[2]); },
         withUser({{"story_program_id", "#1"}, {"story_program_name", "#2"}, {"story_type", "#3"}}),
         positions(3)},
        {"homepage_story_click_here", 4,
         [](M& m, const A& a) { m.logHomepageStoryClickHere(a[0], a[1], a[2], a[3]); },
         withUser({{"story_program_name", "#1"},
                   {"story_type", "#2"},
                   {"story_program_id", "#3"},
                   {"story_ads_type", "#4"}}),
         positions(3)},
        storyContentCase("click_short_content", &M::logClickShortContent),
        storyContentCase("click_close_content", &M::logClickCloseContent),
        storyContentCase("complete_content", &M::logCompleteContent),
        storyContentCase("swipe_previous_content", &M::logSwipePreviousContent),
        storyContentCase("swipe_next_content", &M::logSwipeNextContent),
        storyContentCase("click_previous_content", &M::logClickPreviousContent),
        storyContentCase("click_next_content", &M::logClickNextContent),
        storyContentCase("click_here", &M::logClickHere),
    };
}

TEST_F(EventFamilyTest, HomePageAndStoryEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(homeCases());
}

TEST_F(AnalyticTest, BottomMenuNamesTheProductBeforeTheStoredUser) {
    manager().logBottomMenuClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "Orvo"); // never the device identifier

    storeProfile(7);
    clearServiceLogs();
    manager().logBottomMenuClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "Orvo 7");

    storeProfile(std::nullopt); // a stored profile without its data block
    clearServiceLogs();
    manager().logBottomMenuClicked();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "Orvo 0");
}

TEST_F(AnalyticTest, StoryContentEventsHaveNoDeviceFallbackAndNoInstallationId) {
    manager().logClickShortContent("0", "", "12", "Cerita", "not_available", "not_available",
                                   "not_available");
    const auto sent = onlyEventSentToBoth();
    EXPECT_EQ(sent.parameters.at("user_id"), "");
    EXPECT_EQ(sent.parameters.at("client_id"), "N/A");
    EXPECT_EQ(sent.parameters.at("content_name"), "");
}

TEST_F(AnalyticTest, StoryContentTimeIsLocalWithFourFractionDigits) {
    platform::TimeZone::setCurrent(platform::TimeZone::utc());
    manager().logClickHere("1", "a", "2", "b", "c", "d", "e");
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), "14/11/2023T22:13:20.1250Z");
}

TEST_F(AnalyticTest, MillisecondTimeDropsTheFraction) {
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), startMillis);

    platform::RunLoop::main().advance(0.0008);
    clearServiceLogs();
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), startMillis);

    platform::RunLoop::main().advance(0.0004);
    clearServiceLogs();
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), "1700000000126");
}

TEST_F(AnalyticTest, NotAvailableReplacesOnlyEmptyText) {
    manager().logHomepageBannerClicked(" ", "", "  ", "x", "");
    const auto sent = onlyEventSentToBoth();
    EXPECT_EQ(sent.parameters.at("banner_id"), " ");
    EXPECT_EQ(sent.parameters.at("banner_type"), "N/A");
    EXPECT_EQ(sent.parameters.at("banner_title"), "  ");
    EXPECT_EQ(sent.parameters.at("landscape_image"), "N/A");
}

} // namespace
} // namespace analytics_test
