/*
 * Checks the zap events with one table row per manager method plus one test for a device with no
 * stored profile. Each row pairs an event name and a method pointer with the dictionary that call
 * must send, built by helpers that wrap the event's own keys in the common ones. The fixture's
 * checkFamily then makes the calls and resolves the "#n" and "$" placeholders. The second test
 * uses the plainer AnalyticTest fixture, so it starts with no profile and reads the sent event
 * directly.
 */
#include "AnalyticTestFixture.hpp"

#include "Core/Storage/DeviceIdentifier.hpp"

namespace analytics_test {
namespace {

// "users_id", "device_id" and "platform", then `middle`, then "date_time".
Keys zapKeys(Keys middle) {
    // "ios" has no "#" or "$" prefix, so it is expected literally, while the "$" values are filled
    // in per run. The sent parameters are a map, so the order of this list does not show in the
    // event.
    Keys keys{{"users_id", "$users"}, {"device_id", "$device"}, {"platform", "ios"}};
    keys.insert(keys.end(), middle.begin(), middle.end());
    keys.emplace_back("date_time", "$millis");
    return keys;
}

// The positions assume methods whose first six arguments come in this order. An event with another
// order, or without one of the six, needs its own key list.
const Keys sixVideoKeys{{"other_user_id", "#1"}, {"other_user_name", "#2"}, {"content_id", "#3"},
                        {"content_title", "#4"}, {"competition_id", "#5"},  {"competition_title", "#6"}};

// Pass only the event's own keys here, because zapKeys adds the common ones. With {"comments",
// "#7"} the result has 3 leading keys, 6 video keys, the extra one and "date_time", 11 in all.
Keys withSixVideoKeys(Keys extra) {
    // Works on a copy, since the shared list is const and serves several rows.
    Keys keys = sixVideoKeys;
    keys.insert(keys.end(), extra.begin(), extra.end());
    return zapKeys(keys);
}

using M = orvo::AnalyticManager;

// row() takes the argument count from the method's signature, so "#n" must not exceed the number
// of texts the method declares. Fixed texts such as "like" or "unfollow" are values the method
// itself must supply, which is why "page_source" is "#2" in the follow rows.
std::vector<EventCase> zapCases() {
    // Rows without a last argument expect an empty text to be sent as it is. The two tab rows pass
    // {1}, so their empty "tab_title" must arrive as "N/A".
    return {
        row("zap_content_play_button_clicked", &M::logZapContentPlayButtonClicked,
            zapKeys({{"event_name", "#1"},
                     {"content_id", "#2"},
                     {"content_title", "#3"},
                     {"competition_id", "#4"},
                     {"competition_title", "#5"}})),
        row("zap_slider_clicked", &M::logZapSliderClicked,
            zapKeys({{"content_id", "#1"}, {"content_title", "#2"}, {"content_duration", "#3"}})),
        row("zap_skip10s_clicked", &M::logZapSkip10sClicked,
            zapKeys({{"content_id", "#1"}, {"content_title", "#2"}, {"duration_skipped", "#3"}})),
        row("zap_content_orientation_change", &M::logZapContentOrientationChange,
            zapKeys({{"content_id", "#1"}, {"content_title", "#2"}})),
        row("zap_content_close", &M::logZapContentClose, withSixVideoKeys({})),
        row("zap_shared_clicked", &M::logZapSharedClicked, withSixVideoKeys({})),
        row("zap_vote_button_clicked", &M::logZapVoteButtonClicked, withSixVideoKeys({})),
        row("zap_liked_clicked", &M::logZapLikedClicked, withSixVideoKeys({{"status", "like"}})),
        row("zap_unliked_clicked", &M::logZapUnlikedClicked, withSixVideoKeys({{"status", "unlike"}})),
        row("zap_comment_clicked", &M::logZapCommentClicked, withSixVideoKeys({{"comments", "#7"}})),
        row("zap_content_clicked", &M::logZapContentClicked, withSixVideoKeys({{"page_source", "#7"}})),
        row("zap_content_profile_photo_clicked", &M::logZapContentProfilePhotoClicked,
            zapKeys({{"other_user_id", "#1"}, {"other_user_name", "#2"}, {"content_title", "#3"}})),
        row("zap_followed_clicked", &M::logZapFollowedClicked,
            zapKeys({{"other_user_id", "#1"}, {"status", "follow"}, {"page_source", "#2"}})),
        row("zap_unfollowed_clicked", &M::logZapUnfollowedClicked,
            zapKeys({{"other_user_id", "#1"}, {"status", "unfollow"}, {"page_source", "#2"}})),
        row("zap_vote_content_clicked", &M::logZapVoteContentClicked,
            zapKeys({{"event_name", "#1"},
                     {"content_id", "#2"},
                     {"content_title", "#3"},
                     {"competition_id", "#4"},
                     {"competition_title", "#5"},
                     {"vote_value", "#6"}})),
        row("zap_vote_closed_clicked", &M::logZapVoteClosedClicked, zapKeys({})),
        row("zap_vote_finnished_clicked", &M::logZapVoteFinnishedClicked, zapKeys({})),
        row("zap_tab_comment_user_clicked", &M::logZapTabCommentUserClicked, zapKeys({})),
        row("zap_tab_comment_judges_clicked", &M::logZapTabCommentJudgesClicked, zapKeys({})),
        row("zap_menu_home_clicked", &M::logZapMenuHomeClicked, zapKeys({})),
        row("zap_competition_clicked", &M::logZapCompetitionClicked, zapKeys({})),
        row("zap_upload_clicked", &M::logZapUploadClicked, zapKeys({})),
        row("zap_profile_detail_clicked", &M::logZapProfileDetailClicked, zapKeys({})),
        row("zap_tab_clicked", &M::logZapTabClicked, zapKeys({{"tab_title", "#1"}}), {1}),
        row("zap_tab_subcategory_clicked", &M::logZapTabSubcategoryClicked, zapKeys({{"tab_title", "#1"}}),
            {1}),
        row("zap_search_clicked", &M::logZapSearchClicked, zapKeys({})),
        row("zap_search_bar_clicked", &M::logZapSearchBarClicked, zapKeys({{"search_value", "#1"}})),
        row("zap_button_clicked", &M::logZapButtonClicked,
            zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})),
        row("zap_search_user_profile_clicked", &M::logZapSearchUserProfileClicked,
            zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})),
        row("zap_search_user_profile_follow_clicked", &M::logZapSearchUserProfileFollowClicked,
            zapKeys({{"event_name", "#1"}, {"event_value", "#2"}})),
        row("zap_competition_banner_clicked", &M::logZapCompetitionBannerClicked,
            zapKeys({{"event_name", "zap_competition_banner_clicked"},
                     {"event_value", "zap_competition_banner_clicked"}})),
        row("zap_upload_video_competition_clicked", &M::logZapUploadVideoCompetitionClicked,
            zapKeys({{"competition_id", "#1"}, {"competition_title", "#2"}, {"page_source", "#3"}})),
        row("zap_upload_competition_list_clicked", &M::logZapUploadCompetitionListClicked,
            zapKeys({{"competition_id", "#1"}, {"competition_title", "#2"}})),
    };
}

TEST_F(EventFamilyTest, ShortVideoEventsCarryTheirKeysAndSendEmptyValuesEmpty) {
    checkFamily(zapCases());
}

// Nothing calls storeProfile here, so the user id has to fall back to the device identifier.
TEST_F(AnalyticTest, ShortVideoEventWithoutProfileReportsTheDeviceAsTheUser) {
    // This method takes no arguments, so the event carries just the common keys.
    manager().logZapUploadClicked();
    const auto sent = onlyEventSentToBoth();
    // at() throws on a missing key, so a dropped key fails the test too.
    EXPECT_EQ(sent.parameters.at("users_id"), orvo::currentDeviceId());
    EXPECT_EQ(sent.parameters.at("device_id"), orvo::currentDeviceId());
    EXPECT_EQ(sent.parameters.at("platform"), "ios");
}

} // namespace
} // namespace analytics_test
