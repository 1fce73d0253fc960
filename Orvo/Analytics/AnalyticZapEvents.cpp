/*
 * Builds the short-video section's analytics events from the texts its callers pass. Events
 * without arguments mostly go through logZapEvent, those with a recurring set of fields through a
 * shared builder such as logZapCompetitionContentEvent or logZapLikeEvent, and the rest list their
 * keys and values directly for sendShortVideo. Where a builder takes a struct, designated
 * initializers tie each text to its member by name. The methods remember nothing between calls, so
 * a like and a later unlike are two independent events.
 */
#include "Analytics/AnalyticZapEvents.hpp"

namespace orvo {

// eventNameValue is not the name of the event. It fills the "event_name" field of the payload,
// while the event itself goes out as "zap_content_play_button_clicked". logZapVoteContentClicked
// makes the same distinction.
void AnalyticZapEvents::logZapContentPlayButtonClicked(Text eventNameValue, Text contentId, Text contentTitle,
                                                       Text competitionId, Text competitionTitle) {
    sendShortVideo("zap_content_play_button_clicked", {{"event_name", eventNameValue},
                                                       {"content_id", contentId},
                                                       {"content_title", contentTitle},
                                                       {"competition_id", competitionId},
                                                       {"competition_title", competitionTitle}});
}

// The struct holds the content's id and title plus one extra field given as a key and a value. A
// contentDuration of "30" becomes the pair "content_duration" and "30". The designators have to
// follow the struct's declaration order, or the initializer does not compile in standard C++.
void AnalyticZapEvents::logZapSliderClicked(Text contentId, Text contentTitle, Text contentDuration) {
    logZapContentEvent({.contentId = contentId,
                        .contentTitle = contentTitle,
                        .key = "content_duration",
                        .value = contentDuration},
                       "zap_slider_clicked");
}

// Shares the slider's builder, with the extra pair under "duration_skipped". The "10s" belongs to
// the event name only: durationSkipped is not compared with it, so the caller's figure is the one
// passed on.
void AnalyticZapEvents::logZapSkip10sClicked(Text contentId, Text contentTitle, Text durationSkipped) {
    logZapContentEvent({.contentId = contentId,
                        .contentTitle = contentTitle,
                        .key = "duration_skipped",
                        .value = durationSkipped},
                       "zap_skip10s_clicked");
}

// Reports that the orientation changed but not to which one, since only the id and title are
// passed on.
void AnalyticZapEvents::logZapContentOrientationChange(Text contentId, Text contentTitle) {
    sendShortVideo("zap_content_orientation_change",
                   {{"content_id", contentId}, {"content_title", contentTitle}});
}

// The close, share and vote-button events fill the same six members and differ only in the event
// name. All six parameters are Text, so the compiler cannot catch a caller that swaps, say, a
// content title and a competition title.
void AnalyticZapEvents::logZapContentClose(Text otherUserId, Text otherUserName, Text contentId,
                                           Text contentTitle, Text competitionId, Text competitionTitle) {
    logZapCompetitionContentEvent({.otherUserId = otherUserId,
                                   .otherUserName = otherUserName,
                                   .contentId = contentId,
                                   .contentTitle = contentTitle,
                                   .competitionId = competitionId,
                                   .competitionTitle = competitionTitle},
                                  "zap_content_close");
}

void AnalyticZapEvents::logZapSharedClicked(Text otherUserId, Text otherUserName, Text contentId,
                                            Text contentTitle, Text competitionId, Text competitionTitle) {
    logZapCompetitionContentEvent({.otherUserId = otherUserId,
                                   .otherUserName = otherUserName,
                                   .contentId = contentId,
                                   .contentTitle = contentTitle,
                                   .competitionId = competitionId,
                                   .competitionTitle = competitionTitle},
                                  "zap_shared_clicked");
}

// Carries no vote value; logZapVoteContentClicked is the event that has one.
void AnalyticZapEvents::logZapVoteButtonClicked(Text otherUserId, Text otherUserName, Text contentId,
                                                Text contentTitle, Text competitionId,
                                                Text competitionTitle) {
    logZapCompetitionContentEvent({.otherUserId = otherUserId,
                                   .otherUserName = otherUserName,
                                   .contentId = contentId,
                                   .contentTitle = contentTitle,
                                   .competitionId = competitionId,
                                   .competitionTitle = competitionTitle},
                                  "zap_vote_button_clicked");
}

// Like and unlike differ in two places that have to agree: status "like" goes with
// "zap_liked_clicked", and status "unlike" with "zap_unliked_clicked". Changing one without the
// other would make the event contradict itself.
void AnalyticZapEvents::logZapLikedClicked(Text otherUserId, Text otherUserName, Text contentId,
                                           Text contentTitle, Text competitionId, Text competitionTitle) {
    logZapLikeEvent({.otherUserId = otherUserId,
                     .otherUserName = otherUserName,
                     .contentId = contentId,
                     .contentTitle = contentTitle,
                     .competitionId = competitionId,
                     .competitionTitle = competitionTitle,
                     .status = "like"},
                    "zap_liked_clicked");
}

void AnalyticZapEvents::logZapUnlikedClicked(Text otherUserId, Text otherUserName, Text contentId,
                                             Text contentTitle, Text competitionId, Text competitionTitle) {
    logZapLikeEvent({.otherUserId = otherUserId,
                     .otherUserName = otherUserName,
                     .contentId = contentId,
                     .contentTitle = contentTitle,
                     .competitionId = competitionId,
                     .competitionTitle = competitionTitle,
                     .status = "unlike"},
                    "zap_unliked_clicked");
}

// Adds one key and value to the six competition members. The comment text is passed on whole under
// "comments"; nothing here shortens it.
void AnalyticZapEvents::logZapCommentClicked(Text otherUserId, Text otherUserName, Text contentId,
                                             Text contentTitle, Text competitionId, Text competitionTitle,
                                             Text comments) {
    logZapCompetitionContentEventWithKey({.otherUserId = otherUserId,
                                          .otherUserName = otherUserName,
                                          .contentId = contentId,
                                          .contentTitle = contentTitle,
                                          .competitionId = competitionId,
                                          .competitionTitle = competitionTitle,
                                          .key = "comments",
                                          .value = comments},
                                         "zap_comment_clicked");
}

// Uses the comment event's builder with "page_source" as the extra key. The key is set here for
// each call, so renaming it does not touch the comment event.
void AnalyticZapEvents::logZapContentClicked(Text otherUserId, Text otherUserName, Text contentId,
                                             Text contentTitle, Text competitionId, Text competitionTitle,
                                             Text pageSource) {
    logZapCompetitionContentEventWithKey({.otherUserId = otherUserId,
                                          .otherUserName = otherUserName,
                                          .contentId = contentId,
                                          .contentTitle = contentTitle,
                                          .competitionId = competitionId,
                                          .competitionTitle = competitionTitle,
                                          .key = "page_source",
                                          .value = pageSource},
                                         "zap_content_clicked");
}

// Takes no content id, so the content is identified by its title alone.
void AnalyticZapEvents::logZapContentProfilePhotoClicked(Text otherUserId, Text otherUserName,
                                                         Text contentTitle) {
    sendShortVideo("zap_content_profile_photo_clicked", {{"other_user_id", otherUserId},
                                                         {"other_user_name", otherUserName},
                                                         {"content_title", contentTitle}});
}

// The third argument is the action and the fourth the event name. As with like and unlike, the two
// have to be changed together. The other user is given by id only, without a name.
void AnalyticZapEvents::logZapFollowedClicked(Text otherUserId, Text pageSource) {
    logZapFollowEvent(otherUserId, pageSource, "follow", "zap_followed_clicked");
}

void AnalyticZapEvents::logZapUnfollowedClicked(Text otherUserId, Text pageSource) {
    logZapFollowEvent(otherUserId, pageSource, "unfollow", "zap_unfollowed_clicked");
}

// Has the five fields of the play-button event plus "vote_value". The value is Text, so a caller
// holding a number has to format it first.
void AnalyticZapEvents::logZapVoteContentClicked(Text eventNameValue, Text contentId, Text contentTitle,
                                                 Text competitionId, Text competitionTitle, Text voteValue) {
    sendShortVideo("zap_vote_content_clicked", {{"event_name", eventNameValue},
                                                {"content_id", contentId},
                                                {"content_title", contentTitle},
                                                {"competition_id", competitionId},
                                                {"competition_title", competitionTitle},
                                                {"vote_value", voteValue}});
}

// logZapEvent is given nothing but the name, so an event of this kind that gains a field has to
// move to sendShortVideo or another builder.
void AnalyticZapEvents::logZapVoteClosedClicked() {
    logZapEvent("zap_vote_closed_clicked");
}
void AnalyticZapEvents::logZapVoteFinnishedClicked() {
    logZapEvent("zap_vote_finnished_clicked");
}
void AnalyticZapEvents::logZapTabCommentUserClicked() {
    logZapEvent("zap_tab_comment_user_clicked");
}
void AnalyticZapEvents::logZapTabCommentJudgesClicked() {
    logZapEvent("zap_tab_comment_judges_clicked");
}

void AnalyticZapEvents::logZapMenuHomeClicked() {
    logZapEvent("zap_menu_home_clicked");
}
void AnalyticZapEvents::logZapCompetitionClicked() {
    logZapEvent("zap_competition_clicked");
}
void AnalyticZapEvents::logZapUploadClicked() {
    logZapEvent("zap_upload_clicked");
}
void AnalyticZapEvents::logZapProfileDetailClicked() {
    logZapEvent("zap_profile_detail_clicked");
}
void AnalyticZapEvents::logZapSearchClicked() {
    logZapEvent("zap_search_clicked");
}

void AnalyticZapEvents::logZapTabClicked(Text tabTitle) {
    logZapTabEvent(tabTitle, "zap_tab_clicked");
}

// The subcategory's title also travels under "tab_title", so only the event name tells the two tab
// levels apart.
void AnalyticZapEvents::logZapTabSubcategoryClicked(Text tabTitle) {
    logZapTabEvent(tabTitle, "zap_tab_subcategory_clicked");
}

// Both tab events meet here, so a missing title is treated the same way in each. The event name is
// the second parameter here but the first argument of sendShortVideo.
void AnalyticZapEvents::logZapTabEvent(Text tabTitle, Text eventName) {
    sendShortVideo(eventName, {{"tab_title", orNotAvailable(tabTitle)}});
}

void AnalyticZapEvents::logZapSearchBarClicked(Text searchValue) {
    sendShortVideo("zap_search_bar_clicked", {{"search_value", searchValue}});
}

// This and the two profile events below share logZapEventValue. The first two arguments are
// payload values and the third is the real event name, so putting the caller's eventNameValue last
// would rename the event.
void AnalyticZapEvents::logZapButtonClicked(Text eventNameValue, Text eventValue) {
    logZapEventValue(eventNameValue, eventValue, "zap_button_clicked");
}

void AnalyticZapEvents::logZapSearchUserProfileClicked(Text eventNameValue, Text eventValue) {
    logZapEventValue(eventNameValue, eventValue, "zap_search_user_profile_clicked");
}

void AnalyticZapEvents::logZapSearchUserProfileFollowClicked(Text eventNameValue, Text eventValue) {
    logZapEventValue(eventNameValue, eventValue, "zap_search_user_profile_follow_clicked");
}

// The same text serves as the event's name, its "event_name" and its "event_value". The single
// local string keeps all three equal if the name is ever changed.
void AnalyticZapEvents::logZapCompetitionBannerClicked() {
    const std::string eventName = "zap_competition_banner_clicked";
    sendShortVideo(eventName, {{"event_name", eventName}, {"event_value", eventName}});
}

// Besides its name, this event differs from the competition-list one below by "page_source", which
// records where the upload was started.
void AnalyticZapEvents::logZapUploadVideoCompetitionClicked(Text competitionId, Text competitionTitle,
                                                            Text pageSource) {
    sendShortVideo("zap_upload_video_competition_clicked", {{"competition_id", competitionId},
                                                            {"competition_title", competitionTitle},
                                                            {"page_source", pageSource}});
}

void AnalyticZapEvents::logZapUploadCompetitionListClicked(Text competitionId, Text competitionTitle) {
    sendShortVideo("zap_upload_competition_list_clicked",
                   {{"competition_id", competitionId}, {"competition_title", competitionTitle}});
}

} // namespace orvo
