/*
 * Checks the live TV, catch-up, chat, sharing and sticky ad events together with the screen views.
 * The cases again form one table for checkFamily, but the screen views need an extra mark because
 * they reach only the analytics service, while the others are expected at both services. A
 * separate test follows the user and client values of a screen view before and after a profile is
 * stored and the service is configured.
 */
#include "AnalyticTestFixture.hpp"

#include "platform/services/AnalyticsService.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;

template <class Method> EventCase channelCase(std::string event, Method method) {
    return row(std::move(event), method, withUser({{"channel_id", "#1"}, {"channel_name", "#2"}}),
               positions(2));
}

// Adds one key to the channel pair, always filled from the third argument. The events differ only
// in what they call that key, so its name is a parameter; all three arguments are under the
// not-available rule.
template <class Method> EventCase channelTripleCase(std::string event, Method method, std::string thirdKey) {
    return row(std::move(event), method,
               withUser({{"channel_id", "#1"}, {"channel_name", "#2"}, {std::move(thirdKey), "#3"}}),
               positions(3));
}

// Puts the keys of one event between the four that start a screen view and the two fixed ones that
// end it. The screen name takes "#1", so an event's own keys have to start at "#2".
Keys screenView(Keys keyed) {
    Keys keys{{"screen_name", "#1"},
              {"user_id", "$userId"},
              {"client_id", "$client"},
              {"date_time", "$screenTime"}};
    keys.insert(keys.end(), keyed.begin(), keyed.end());
    keys.insert(keys.end(), {{"pillar", "video"}, {"source", "not_available"}});
    return keys;
}

// Argument order is not key order everywhere: share_clicked takes the content type first and the
// content id second. The sticky ad events receive user and time as arguments, so "#7" is the time
// of a click but "#6" that of a showing, which has no clicked_type. In
// livetv_catchup_schedule_play only the first four of six arguments follow the not-available rule.
// logOpenScreenWithKeys needs a lambda because its last two arguments are key names, which must
// equal those given to screenView.
std::vector<EventCase> liveTvCases() {
    std::vector<EventCase> cases{
        channelCase("livetv_share_clicked", &M::logLivetvShareClicked),
        channelCase("livetv_catchup_schedule_clicked", &M::logLivetvCatchupScheduleClicked),
        channelCase("livetv_livechat_clicked", &M::logLivetvLivechatClicked),
        channelTripleCase("livetv_share_catchup_clicked", &M::logLivetvShareCatchupClicked, "identity"),
        channelTripleCase("livetv_tab_clicked", &M::logLivetvTabClicked, "tab_name"),
        channelTripleCase("livetv_channel_clicked", &M::logLivetvChannelClicked, "program_name_live"),
        row("livetv_catchup_schedule_play", &M::logLivetvCatchupSchedulePlay,
            withUser({{"channel_id", "#1"},
                      {"channel_name", "#2"},
                      {"catchup_schedule_date", "#3"},
                      {"cathcup_name", "#4"},
                      {"duration", "#5"},
                      {"video_duration", "#6"}}),
            positions(4)),
        row("back_button_player_event", &M::logBackButtonPlayerEvent,
            {{"users_id", "$users"}, {"content_id", "#1"}, {"content_name", "#2"}, {"date_time", "$millis"}},
            positions(2)),
        row("channel_clicked", &M::logChannelClicked, {{"channel_id", "#1"}, {"channel_name", "#2"}}),
        row("catchup_clicked", &M::logCatchupClicked,
            {{"cathcup_id", "#1"}, {"cathcup_title", "#2"}, {"share_url", "#3"}}),
        row("send_chat_msg", &M::logSendChatMsg,
            {{"msg", "#1"}, {"channel_id", "#2"}, {"channel_title", "#3"}}),
        row("share_clicked", &M::logShareClicked,
            {{"content_id", "#2"}, {"content_type", "#1"}, {"identity", "#3"}}),
        row("share_content", &M::logShareContent,
            {{"content_id", "#1"},
             {"content_type", "#2"},
             {"content_name", "#3"},
             {"genre", "#4"},
             {"to", "#5"}}),
        row("sticky_ads_clicked", &M::logStickyAdsClicked,
            {{"users_id", "#1"},
             {"sponsor_id", "#2"},
             {"channel_id", "#3"},
             {"channel_type", "#4"},
             {"clicked_type", "#5"},
             {"type", "#6"},
             {"date_time", "#7"}}),
        row("sticky_ads_showing", &M::logStickyAdsShowing,
            {{"users_id", "#1"},
             {"sponsor_id", "#2"},
             {"channel_id", "#3"},
             {"channel_type", "#4"},
             {"type", "#5"},
             {"date_time", "#6"}}),
        row("openScreen", &M::logOpenScreen, screenView({})),
        {"openScreen", 5,
         [](M& m, const A& a) { m.logOpenScreenWithKeys(a[0], a[1], a[2], "the_id", "the_name"); },
         screenView({{"the_id", "#2"}, {"the_name", "#3"}})},
        row("openScreen", &M::logOpenScreenWithCategory,
            screenView({{"category_id", "#2"}, {"category_name", "#3"}})),
        row("openScreen", &M::logOpenScreenWithSubcategory,
            screenView({{"subcategory_id", "#2"}, {"subcategory_name", "#3"}})),
    };
    // Marks the screen views by event name, so a new openScreen row is covered without further
    // work. The loop variable must be a reference for the mark to reach the table, and inside the
    // loop it hides the row helper.
    for (auto& row : cases) {
        row.analyticsOnly = row.event == "openScreen";
    }
    return cases;
}

TEST_F(EventFamilyTest, LiveTvCatchUpAndScreenViewEventsCarryTheirKeys) {
    checkFamily(liveTvCases());
}

TEST_F(AnalyticTest, ScreenViewWithoutProfileHasEmptyUserAndReachesOnlyTheAnalyticsService) {
    manager().logOpenScreen("video_homepage");
    const auto sent = onlyEventSentToAnalytics();
    EXPECT_EQ(sent.parameters.at("user_id"), "");
    EXPECT_EQ(sent.parameters.at("client_id"), "N/A");

    // A profile without data changes user_id from empty text to "0", so the two states can be told
    // apart in the reports.
    storeProfile(std::nullopt);
    // Until this call client_id is "N/A"; afterwards it is the installation id that the service
    // itself returns. The id is read from the service for the comparison, so no fixed value is
    // assumed.
    platform::AnalyticsService::shared().configure();
    clearServiceLogs();
    manager().logOpenScreen("video_homepage");
    const auto signedIn = onlyEventSentToAnalytics();
    EXPECT_EQ(signedIn.parameters.at("user_id"), "0");
    EXPECT_EQ(signedIn.parameters.at("client_id"), platform::AnalyticsService::shared().appInstanceID());
}

} // namespace
} // namespace analytics_test
