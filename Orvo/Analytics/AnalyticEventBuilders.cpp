#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// Short-video builders.

void AnalyticEventBuilders::logZapFollowEvent(Text otherUserId, Text pageSource, Text status,
                                              Text eventName) {
    sendShortVideo(eventName,
                   {{"other_user_id", otherUserId}, {"status", status}, {"page_source", pageSource}});
}

void AnalyticEventBuilders::logZapContentEvent(Text contentId, Text contentTitle, Text value, Text key,
                                               Text eventName) {
    sendShortVideo(eventName, {{"content_id", contentId}, {"content_title", contentTitle}, {key, value}});
}

void AnalyticEventBuilders::logZapLikeEvent(Text otherUserId, Text otherUserName, Text contentId,
                                            Text contentTitle, Text competitionId, Text competitionTitle,
                                            Text status, Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", otherUserId},
                               {"other_user_name", otherUserName},
                               {"content_id", contentId},
                               {"content_title", contentTitle},
                               {"competition_id", competitionId},
                               {"competition_title", competitionTitle},
                               {"status", status}});
}

void AnalyticEventBuilders::logZapCompetitionContentEvent(Text otherUserId, Text otherUserName,
                                                          Text contentId, Text contentTitle,
                                                          Text competitionId, Text competitionTitle,
                                                          Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", otherUserId},
                               {"other_user_name", otherUserName},
                               {"content_id", contentId},
                               {"content_title", contentTitle},
                               {"competition_id", competitionId},
                               {"competition_title", competitionTitle}});
}

void AnalyticEventBuilders::logZapCompetitionContentEventWithKey(Text otherUserId, Text otherUserName,
                                                                 Text contentId, Text contentTitle,
                                                                 Text competitionId, Text competitionTitle,
                                                                 Text value, Text key, Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", otherUserId},
                               {"other_user_name", otherUserName},
                               {"content_id", contentId},
                               {"content_title", contentTitle},
                               {"competition_id", competitionId},
                               {"competition_title", competitionTitle},
                               {key, value}});
}

void AnalyticEventBuilders::logZapEventValue(Text eventNameValue, Text eventValue, Text eventName) {
    sendShortVideo(eventName, {{"event_name", eventNameValue}, {"event_value", eventValue}});
}

void AnalyticEventBuilders::logZapEvent(Text eventName) {
    sendShortVideo(eventName, {});
}

// Home, story and general builders.

void AnalyticEventBuilders::logHomepageBannerEvent(Text bannerId, Text bannerType, Text bannerTitle,
                                                   Text portraitImage, Text landscapeImage, Text eventName) {
    sendWithUser(eventName, {{"banner_id", bannerId},
                             {"banner_type", bannerType},
                             {"banner_title", bannerTitle},
                             {"portrait_image", portraitImage},
                             {"landscape_image", landscapeImage}});
}

void AnalyticEventBuilders::logHomepageStoryEvent(Text storyProgramName, Text storyType, Text storyProgramId,
                                                  Text eventName) {
    logStoryEvent(storyProgramName, storyType, storyProgramId, eventName);
}

void AnalyticEventBuilders::logHomepageStoryNextEvent(Text storyProgramName, Text storyType,
                                                      Text storyProgramId, Text eventName) {
    logStoryEvent(storyProgramName, storyType, storyProgramId, eventName);
}

void AnalyticEventBuilders::logStoryEvent(Text storyProgramName, Text storyType, Text storyProgramId,
                                          Text eventName) {
    sendWithUser(eventName, {{"story_program_name", storyProgramName},
                             {"story_type", storyType},
                             {"story_program_id", storyProgramId}});
}

void AnalyticEventBuilders::logHomepageContentEvent(Text homepageTitle, Text contentType, Text contentId,
                                                    Text contentName, Text programName, Text genre,
                                                    Text portraitImage, Text landscapeImage, Text eventName) {
    sendWithUser(eventName, {{"hompage_title", homepageTitle},
                             {"content_type", contentType},
                             {"content_id", contentId},
                             {"content_name", contentName},
                             {"program_name", programName},
                             {"genre", genre},
                             {"portrait_image", portraitImage},
                             {"landscape_image", landscapeImage}});
}

void AnalyticEventBuilders::logContentIdNameEvent(Text contentId, Text contentName, Text eventName) {
    sendWithUser(eventName, {{"content_id", contentId}, {"content_name", contentName}});
}

void AnalyticEventBuilders::logMainTabEvent(Text eventName) {
    logCommonEvent(eventName);
}

void AnalyticEventBuilders::logUserEvent(Text eventName) {
    logCommonEvent(eventName);
}

void AnalyticEventBuilders::logAccountEvent(Text eventName) {
    logCommonEvent(eventName);
}

void AnalyticEventBuilders::logCommonEvent(Text eventName) {
    send(eventName, {{"users_id", usersId()}, {"date_time", dateTime()}});
}

void AnalyticEventBuilders::logKeyedUserEvent(Text value, Text key, Text eventName) {
    sendWithUser(eventName, {{key, value}});
}

void AnalyticEventBuilders::logIdNameUserEvent(Text id, Text name, Text keyPrefix, Text eventName) {
    sendWithUser(eventName, {{keyPrefix + "id", id}, {keyPrefix + "name", name}});
}

} // namespace orvo
