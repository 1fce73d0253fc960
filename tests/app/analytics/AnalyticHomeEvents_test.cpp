/*
 * Checks the events of the home page, its banners and its stories, again as a table passed to
 * checkFamily, followed by single tests for rules the table cannot show. Two families of story
 * events exist side by side: the homepage_story ones use the common user keys, while the content
 * ones carry their own user, client and time keys plus fixed values. The single tests change the
 * stored profile, the time zone or the clock and then read individual parameters. Those that log
 * more than once clear the service logs before logging again.
 */
#include "AnalyticTestFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/services/AnalyticsService.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;

// Shared by four events. homepage_content_play copies it and appends two more keys, so a change to
// the first eight arguments affects that event as well. Like the other sets at this level, it is
// built before main runs, and withUser must therefore not depend on anything a fixture sets up.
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

// The order is program name, type, id. homepage_story_close_button_clicked sends the same three
// keys but takes the id first and the name second, so it spells out its own list.
const Keys storyKeys =
    withUser({{"story_program_name", "#1"}, {"story_type", "#2"}, {"story_program_id", "#3"}});

// Built without withUser, because these events name the user user_id instead of users_id and add a
// client_id. Only the genre ids come from arguments, the fifth and sixth; both genre names are
// expected as the fixed text "not_available". The other plain values, such as "vod" and "no", are
// also expected unchanged whatever the arguments are.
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

// An event name does not identify a row: homepage_live_event_clicked occurs twice, sent by two
// methods with different keys, one with eight arguments and one with two.
// homepage_story_click_here has four arguments but positions(3), so story_ads_type stays outside
// the not-available rule. The story content rows have no position list, which matches the separate
// test where an empty content_name stays empty.
std::vector<EventCase> homeCases() {
    return {
        row("homepage_content_clicked", &M::logHomepageContentClicked, homepageContentKeys, positions(8)),
        row("homepage_live_event_clicked", &M::logHomepageLiveEventClicked, homepageContentKeys,
            positions(8)),
        row("homepage_special_event_clicked", &M::logHomepageSpecialEventClicked, homepageContentKeys,
            positions(8)),
        row(
            "homepage_content_play", &M::logHomepageContentPlay,
            [] {
                // Works on a copy, since the shared set is const and three other events use it as
                // it stands. The lambda is called on the spot, so row receives the finished keys.
                Keys keys = homepageContentKeys;
                keys.insert(keys.end(), {{"duration", "#9"}, {"video_duration", "#10"}});
                return keys;
            }(),
            positions(10)),
        row("select_content", &M::logSelectContent,
            {{"id", "#1"}, {"content_type", "#2"}, {"content_name", "#3"}, {"genre", "#4"}}),
        row("homepage_banner_clicked", &M::logHomepageBannerClicked, bannerKeys, positions(5)),
        row("homepage_banner_swipe", &M::logHomepageBannerSwipe, bannerKeys, positions(5)),
        row("exclusive_clicked", &M::logExclusiveClicked, withUser({})),
        row("homepage_scroll_vertical", &M::logHomepageScrollVertical, withUser({})),
        row("homepage_scroll_horizontal", &M::logHomepageScrollHorizontal, withUser({})),
        row("homepage_refresh", &M::logHomepageRefresh, withUser({})),
        row("click_show_more", &M::logClickShowMore, {{"section_name", "#1"}}),
        row("home_clicked", &M::logHomeClicked, withUser({})),
        row("liveevent_clicked", &M::logLiveeventClicked, withUser({})),
        row("livetv_clicked", &M::logLivetvClicked, withUser({})),
        row("bottom_menu_clicked", &M::logBottomMenuClicked,
            {{"users_id", "Orvo 42"},
             {"button_name", "rozudu"},
             {"pillar", "general"},
             {"date_time", "$millis"}}),
        row("homepage_live_event_clicked", &M::logHomepageLiveEventClickedInLiveEvents,
            withUser({{"content_id", "#1"}, {"content_name", "#2"}}), positions(2)),
        row("homepage_live_event_tab_clicked", &M::logHomepageLiveEventTabClicked,
            {{"users_id", ""}, {"date_time", "$millis"}, {"tab_name", "#1"}}),
        row("homepage_story_clicked", &M::logHomepageStoryClicked, storyKeys, positions(3)),
        row("homepage_story_view", &M::logHomepageStoryView, storyKeys, positions(3)),
        row("homepage_story_swipe_previous", &M::logHomepageStorySwipePrevious, storyKeys, positions(3)),
        row("homepage_story_swipe_next", &M::logHomepageStorySwipeNext, storyKeys, positions(3)),
        row("homepage_story_click_previous", &M::logHomepageStoryClickPrevious, storyKeys, positions(3)),
        row("homepage_story_click_next", &M::logHomepageStoryClickNext, storyKeys, positions(3)),
        row("homepage_story_close_button_clicked", &M::logHomepageStoryCloseButtonClicked,
            withUser({{"story_program_id", "#1"}, {"story_program_name", "#2"}, {"story_type", "#3"}}),
            positions(3)),
        row("homepage_story_click_here", &M::logHomepageStoryClickHere,
            withUser({{"story_program_name", "#1"},
                      {"story_type", "#2"},
                      {"story_program_id", "#3"},
                      {"story_ads_type", "#4"}}),
            positions(3)),
        row("click_short_content", &M::logClickShortContent, storyContentKeys),
        row("click_close_content", &M::logClickCloseContent, storyContentKeys),
        row("complete_content", &M::logCompleteContent, storyContentKeys),
        row("swipe_previous_content", &M::logSwipePreviousContent, storyContentKeys),
        row("swipe_next_content", &M::logSwipeNextContent, storyContentKeys),
        row("click_previous_content", &M::logClickPreviousContent, storyContentKeys),
        row("click_next_content", &M::logClickNextContent, storyContentKeys),
        row("click_here", &M::logClickHere, storyContentKeys),
    };
}

TEST_F(EventFamilyTest, HomePageAndStoryEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(homeCases());
}

// Goes through three states of the profile in order: none stored, one with an id, and one without
// data. The steps share one manager, so each new state needs a cleared log before the next call.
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
    // A profile without data still counts as a stored user, and its id reads as 0. The bare
    // product name is expected only when no profile is stored at all.
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("users_id"), "Orvo 0");
}

// With no profile stored, user_id is empty, and client_id is "N/A". The second argument is the
// content name; it is passed empty and must arrive empty, unlike the banner texts, which turn into
// "N/A".
TEST_F(AnalyticTest, StoryContentEventsHaveNoDeviceFallbackAndNoInstallationId) {
    manager().logClickShortContent("0", "", "12", "Cerita", "not_available", "not_available",
                                   "not_available");
    const auto sent = onlyEventSentToBoth();
    EXPECT_EQ(sent.parameters.at("user_id"), "");
    EXPECT_EQ(sent.parameters.at("client_id"), "N/A");
    EXPECT_EQ(sent.parameters.at("content_name"), "");
}

TEST_F(AnalyticTest, StoryContentTimeIsLocalWithFourFractionDigits) {
    // The time is written in the current zone, so the zone is fixed before logging. Otherwise the
    // expected hour, 22, would depend on the machine that runs the test.
    platform::TimeZone::setCurrent(platform::TimeZone::utc());
    manager().logClickHere("1", "a", "2", "b", "c", "d", "e");
    // The clock stands at 1700000000.125 seconds, which is 22:13:20 UTC plus 125 thousandths. Four
    // fraction digits turn that into ".1250".
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), "14/11/2023T22:13:20.1250Z");
}

// Shows that the milliseconds are cut off and not rounded. The clock starts at 1700000000125 ms
// and is moved in steps smaller than a millisecond.
TEST_F(AnalyticTest, MillisecondTimeDropsTheFraction) {
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), startMillis);

    // Moves the clock to 125.8 ms within the second. Rounding would give 126 here, so the
    // unchanged text proves the cut.
    platform::RunLoop::main().advance(0.0008);
    clearServiceLogs();
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), startMillis);

    // The steps add up: 0.8 ms plus 0.4 ms is 1.2 ms past the start, or 126.2 ms, so the text now
    // moves on to 126.
    platform::RunLoop::main().advance(0.0004);
    clearServiceLogs();
    manager().logHomepageRefresh();
    EXPECT_EQ(onlyEventSentToBoth().parameters.at("date_time"), "1700000000126");
}

// The test for missing text is emptiness, not blankness. One space and two spaces are passed on as
// they are, while the empty second and fifth arguments become "N/A".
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
