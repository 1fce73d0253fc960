#include "AnalyticTestFixture.hpp"

#include "platform/services/AnalyticsService.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;
using A = Arguments;
using Two = void (M::*)(M::Text, M::Text);
using Three = void (M::*)(M::Text, M::Text, M::Text);

EventCase channelCase(std::string event, Two method) {
    return {std::move(event), 2, [method](M& m, const A& a) { (m.*method)(a[0], a[1]); },
            withUser({{"channel_id", "#1"}, {"channel_name", "#2"}}), positions(2)};
}

EventCase channelTripleCase(std::string event, Three method, std::string thirdKey) {
    return {std::move(event), 3, [method](M& m, const A& a) { (m.*method)(a[0], a[1], a[2]); },
            withUser({{"channel_id", "#1"}, {"channel_name", "#2"}, {std::move(thirdKey), "#3"}}),
            positions(3)};
}

Keys screenView(Keys keyed) {
    Keys keys{{"screen_name", "#1"},
              {"user_id", "$userId"},
              {"client_id", "$client"},
              {"date_time", "$screenTime"}};
    keys.insert(keys.end(), keyed.begin(), keyed.end());
    keys.insert(keys.end(), {{"pillar", "video"}, {"source", "not_available"}});
    return keys;
}

std::vector<EventCase> liveTvCases() {
    std::vector<EventCase> cases{
        channelCase("livetv_share_clicked", &M::logLivetvShareClicked),
        channelCase("livetv_catchup_schedule_clicked", &M::logLivetvCatchupScheduleClicked),
        channelCase("livetv_livechat_clicked", &M::logLivetvLivechatClicked),
        channelTripleCase("livetv_share_catchup_clicked", &M::logLivetvShareCatchupClicked, "identity"),
        channelTripleCase("livetv_tab_clicked", &M::logLivetvTabClicked, "tab_name"),
        channelTripleCase("livetv_channel_clicked", &M::logLivetvChannelClicked, "program_name_live"),
        {"livetv_catchup_schedule_play", 6,
         [](M& m, const A& a) { m.logLivetvCatchupSchedulePlay(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withUser({{"channel_id", "#1"},
                   {"channel_name", "#2"},
                   {"catchup_schedule_date", "#3"},
                   {"cathcup_name", "#4"},
                   {"duration", "#5"},
                   {"video_duration", "#6"}}),
         positions(4)},
        {"back_button_player_event",
         2,
         [](M& m, const A& a) { m.logBackButtonPlayerEvent(a[0], a[1]); },
         {{"users_id", "$users"}, {"content_id", "#1"}, {"content_name", "#2"}, {"date_time", "$millis"}},
         positions(2)},
        {"channel_clicked",
         2,
         [](M& m, const A& a) { m.logChannelClicked(a[0], a[1]); },
         {{"channel_id", "#1"}, {"channel_name", "#2"}}},
        {"catchup_clicked",
         3,
         [](M& m, const A& a) { m.logCatchupClicked(a[0], a[1], a[2]); },
         {{"cathcup_id", "#1"}, {"cathcup_title", "#2"}, {"share_url", "#3"}}},
        {"send_chat_msg",
         3,
         [](M& m, const A& a) { m.logSendChatMsg(a[0], a[1], a[2]); },
         {{"msg", "#1"}, {"channel_id", "#2"}, {"channel_title", "#3"}}},
        {"share_clicked",
         3,
         [](M& m, const A& a) { m.logShareClicked(a[0], a[1], a[2]); },
         {{"content_id", "#2"}, {"content_type", "#1"}, {"identity", "#3"}}},
        {"share_content",
         5,
         [](M& m, const A& a) { m.logShareContent(a[0], a[1], a[2], a[3], a[4]); },
         {{"content_id", "#1"},
          {"content_type", "#2"},
          {"content_name", "#3"},
          {"genre", "#4"},
          {"to", "#5"}}},
        {"sticky_ads_clicked",
         7,
         [](M& m, const A& a) { m.logStickyAdsClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         {{"users_id", "#1"},
          {"sponsor_id", "#2"},
          {"channel_id", "#3"},
          {"channel_type", "#4"},
          {"clicked_type", "#5"},
          {"type", "#6"},
          {"date_time", "#7"}}},
        {"sticky_ads_showing",
         6,
         [](M& m, const A& a) { m.logStickyAdsShowing(a[0], a[1], a[2], a[3], a[4], a[5]); },
         {{"users_id", "#1"},
          {"sponsor_id", "#2"},
          {"channel_id", "#3"},
          {"channel_type", "#4"},
          {"type", "#5"},
          {"date_time", "#6"}}},
        {"openScreen", 1, [](M& m, const A& a) { m.logOpenScreen(a[0]); }, screenView({})},
        {"openScreen", 5,
         [](M& m, const A& a) { m.logOpenScreenWithKeys(a[0], a[1], a[2], "the_id", "the_name"); },
         screenView({{"the_id", "#2"}, {"the_name", "#3"}})},
        {"openScreen", 3, [](M& m, const A& a) { m.logOpenScreenWithCategory(a[0], a[1], a[2]); },
         screenView({{"category_id", "#2"}, {"category_name", "#3"}})},
        {"openScreen", 3, [](M& m, const A& a) { m.logOpenScreenWithSubcategory(a[0], a[1], a[2]); },
         screenView({{"subcategory_id", "#2"}, {"subcategory_name", "#3"}})},
    };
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

    storeProfile(std::nullopt);
    platform::AnalyticsService::shared().configure();
    clearServiceLogs();
    manager().logOpenScreen("video_homepage");
    const auto signedIn = onlyEventSentToAnalytics();
    EXPECT_EQ(signedIn.parameters.at("user_id"), "0");
    EXPECT_EQ(signedIn.parameters.at("client_id"), platform::AnalyticsService::shared().appInstanceID());
}

} // namespace
} // namespace analytics_test
