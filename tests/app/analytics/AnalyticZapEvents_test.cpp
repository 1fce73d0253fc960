#include "AnalyticTestFixture.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"

namespace analytics_test {
namespace {

// "users_id", "device_id" and "platform", then `middle`, then "date_time".
Keys zapKeys(Keys middle) {
    Keys keys{{"users_id", "$users"}, {"device_id", "$device"}, {"platform", "ios"}};
    keys.insert(keys.end(), middle.begin(), middle.end());
    keys.emplace_back("date_time", "$millis");
    return keys;
}

const Keys sixVideoKeys{{"other_user_id", "#1"}, {"other_user_name", "#2"}, {"content_id", "#3"},
                        {"content_title", "#4"}, {"competition_id", "#5"},  {"competition_title", "#6"}};

Keys withSixVideoKeys(Keys extra) {
    Keys keys = sixVideoKeys;
    keys.insert(keys.end(), extra.begin(), extra.end());
    return zapKeys(keys);
}

using M = orvo::AnalyticManager;
using A = Arguments;

std::vector<EventCase> zapCases() {
    return {
        {"zap_content_play_button_clicked", 5,
         [](M& m, const A& a) { m.logZapContentPlayButtonClicked(a[0], a[1], a[2], a[3], a[4]); },
         zapKeys({{"event_name", "#1"},
                  {"content_id", "#2"},
                  {"content_title", "#3"},
                  {"competition_id", "#4"},
                  {"competition_title", "#5"}})},
        {"zap_slider_clicked", 3, [](M& m, const A& a) { m.logZapSliderClicked(a[0], a[1], a[2]); },
         zapKeys({{"content_id", "#1"}, {"content_title", "#2"}, {"content_duration", "#3"}})},
        {"zap_skip10s_clicked", 3, [](M& m, const A& a) { m.logZapSkip10sClicked(a[0], a[1], a[2]); },
         zapKeys({{"content_id", "#1"}, {"content_title", "#2"}, {"duration_skipped", "#3"}})},
        {"zap_content_orientation_change", 2,
         [](M& m, const A& a) { m.logZapContentOrientationChange(a[0], a[1]); },
         zapKeys({{"content_id", "#1"}, {"content_title", "#2"}})},
        {"zap_content_close", 6,
         [](M& m, const A& a) { m.logZapContentClose(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withSixVideoKeys({})},
        {"zap_shared_clicked", 6,
         [](M& m, const A& a) { m.logZapSharedClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withSixVideoKeys({})},
        {"zap_vote_button_clicked", 6,
         [](M& m, const A& a) { m.logZapVoteButtonClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withSixVideoKeys({})},
        {"zap_liked_clicked", 6,
         [](M& m, const A& a) { m.logZapLikedClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withSixVideoKeys({{"status", "like"}})},
        {"zap_unliked_clicked", 6,
         [](M& m, const A& a) { m.logZapUnlikedClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         withSixVideoKeys({{"status", "unlike"}})},
        {"zap_comment_clicked", 7,
         [](M& m, const A& a) { m.logZapCommentClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         withSixVideoKeys({{"comments", "#7"}})},
        {"zap_content_clicked", 7,
         [](M& m, const A& a) { m.logZapContentClicked(a[0], a[1], a[2], a[3], a[4], a[5], a[6]); },
         withSixVideoKeys({{"page_source", "#7"}})},
        {"zap_content_profile_photo_clicked", 3,
         [](M& m, const A& a) { m.logZapContentProfilePhotoClicked(a[0], a[1], a[2]); },
         zapKeys({{"other_user_id", "#1"}, {"other_user_name", "#2"}, {"content_title", "#3"}})},
        {"zap_followed_clicked", 2, [](M& m, const A& a) { m.logZapFollowedClicked(a[0], a[1]); },
         zapKeys({{"other_user_id", "#1"}, {"status", "follow"}, {"page_source", "#2"}})},
        {"zap_unfollowed_clicked", 2, [](M& m, const A& a) { m.logZapUnfollowedClicked(a[0], a[1]); },
         zapKeys({{"other_user_id", "#1"}, {"status", "unfollow"}, {"page_source", "#2"}})},
        {"zap_vote_content_clicked", 6,
         [](M& m, const A& a) { m.logZapVoteContentClicked(a[0], a[1], a[2], a[3], a[4], a[5]); },
         zapKeys({{"event_name", "#1"},
                  {"content_id", "#2"},
                  {"content_title", "#3"},
                  {"competition_id", "#4"},
                  {"competition_title", "#5"},
                  {"vote_value", "#6"}})},
        {"zap_vote_closed_clicked", 0, [](M& m, const A&) { m.logZapVoteClosedClicked(); }, zapKeys({})},
        {"zap_vote_finnished_clicked", 0, [](M& m, const A&) { m.logZapVoteFinnishedClicked(); },
         zapKeys({})},
        {"zap_tab_comment_user_clicked", 0, [](M& m, const A&) { m.logZapTabCommentUserClicked(); },
         zapKeys({})},
        {"zap_tab_comment_judges_clicked", 0, [](M& m, const A&) { m.logZapTabCommentJudgesClicked(); },
         zapKeys({})},
        {"zap_menu_home_clicked", 0, [](M& m, const A&) { m.logZapMenuHomeClicked(); }, zapKeys({})},
        {"zap_competition_clicked", 0, [](M& m, const A&) { m.logZapCompetitionClicked(); }, zapKeys({})},
        {"zap_upload_clicked", 0, [](M& m, const A&) { m.logZapUploadClicked(); }, zapKeys({})},
        {"zap_profile_detail_clicked", 0, [](M& m, const A&) { m.logZapProfileDetailClicked(); },
         zapKeys({})},
        {"zap_tab_clicked",
         1,
         [](M& m, const A& a) { m.logZapTabClicked(a[0]); },
         zapKeys({{"tab_title", "#1"}}),
         {1}},
        {"zap_tab_subcategory_clicked",
         1,
         [](M& m, const A& a) { m.logZapTabSubcategoryClicked(a[0]); },
         zapKeys({{"tab_title", "#1"}}),
         {1}},
        {"zap_search_clicked", 0, [](M& m, const A&) { m.logZapSearchClicked(); }, zapKeys({})},
        {"zap_search_bar_clicked", 1, [](M& m, const A& a) { m.logZapSearchBarClicked(a[0]); },
         zapKeys({{"search_value", "#1"}})},
        {"zap_button_clicked", 2, [](M& m, const A& a) { m.logZapButtonClicked(a[0], a[1]); },
         zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})},
        {"zap_search_user_profile_clicked", 2,
         [](M& m, const A& a) { m.logZapSearchUserProfileClicked(a[0], a[1]); },
         zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})},
        {"zap_search_user_profile_follow_clicked", 2,
         [](M& m, const A& a) { m.logZapSearchUserProfileFollowClicked(a[0], a[1]); },
         zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})},
        {"zap_competition_banner_clicked", 0, [](M& m, const A&) { m.logZapCompetitionBannerClicked(); },
         zapKeys({{"event_name", "zap_competition_banner_clicked"},
                  {"event_value", "zap_competition_banner_clicked"}})},
        {"zap_upload_video_competition_clicked", 3,
         [](M& m, const A& a) { m.logZapUploadVideoCompetitionClicked(a[0], a[1], a[2]); },
         zapKeys({{"competition_id", "#1"}, {"competition_title", "#2"}, {"page_source", "#3"}})},
        {"zap_upload_competition_list_clicked", 2,
         [](M& m, const A& a) { m.logZapUploadCompetitionListClicked(a[0], a[1]); },
         zapKeys({{"competition_id", "#1"}, {"competition_title", "#2"}})},
    };
}

TEST_F(EventFamilyTest, ShortVideoEventsCarryTheirKeysAndSendEmptyValuesEmpty) {
    checkFamily(zapCases());
}

TEST_F(AnalyticTest, ShortVideoEventWithoutProfileReportsTheDeviceAsTheUser) {
    manager().logZapUploadClicked();
    const auto sent = onlyEventSentToBoth();
    EXPECT_EQ(sent.parameters.at("users_id"), orvo::currentDeviceId());
    EXPECT_EQ(sent.parameters.at("device_id"), orvo::currentDeviceId());
    EXPECT_EQ(sent.parameters.at("platform"), "ios");
}

} // namespace
} // namespace analytics_test
