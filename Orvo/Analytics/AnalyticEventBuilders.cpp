#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// Short-video builders.

void AnalyticEventBuilders::logZapFollowEvent(Text otherUserId, Text pageSource, Text status,
                                              Text eventName) {
    sendShortVideo(eventName,
                   {{"other_user_id", otherUserId}, {"status", status}, {"page_source", pageSource}});
}

void AnalyticEventBuilders::logZapContentEvent(const ZapContentValues& values, Text eventName) {
    sendShortVideo(eventName, {{"content_id", values.contentId},
                               {"content_title", values.contentTitle},
                               {values.key, values.value}});
}

void AnalyticEventBuilders::logZapLikeEvent(const ZapLikeValues& values, Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", values.otherUserId},
                               {"other_user_name", values.otherUserName},
                               {"content_id", values.contentId},
                               {"content_title", values.contentTitle},
                               {"competition_id", values.competitionId},
                               {"competition_title", values.competitionTitle},
                               {"status", values.status}});
}

void AnalyticEventBuilders::logZapCompetitionContentEvent(const ZapCompetitionContentValues& values,
                                                          Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", values.otherUserId},
                               {"other_user_name", values.otherUserName},
                               {"content_id", values.contentId},
                               {"content_title", values.contentTitle},
                               {"competition_id", values.competitionId},
                               {"competition_title", values.competitionTitle}});
}

void AnalyticEventBuilders::logZapCompetitionContentEventWithKey(
    const ZapCompetitionContentWithKeyValues& values, Text eventName) {
    sendShortVideo(eventName, {{"other_user_id", values.otherUserId},
                               {"other_user_name", values.otherUserName},
                               {"content_id", values.contentId},
                               {"content_title", values.contentTitle},
                               {"competition_id", values.competitionId},
                               {"competition_title", values.competitionTitle},
                               {values.key, values.value}});
}

void AnalyticEventBuilders::logZapEventValue(Text eventNameValue, Text eventValue, Text eventName) {
    sendShortVideo(eventName, {{"event_name", eventNameValue}, {"event_value", eventValue}});
}

void AnalyticEventBuilders::logZapEvent(Text eventName) {
    sendShortVideo(eventName, {});
}

// Home, story and general builders.

void AnalyticEventBuilders::logHomepageBannerEvent(const HomepageBannerValues& values, Text eventName) {
    sendWithUser(eventName, {{"banner_id", values.bannerId},
                             {"banner_type", values.bannerType},
                             {"banner_title", values.bannerTitle},
                             {"portrait_image", values.portraitImage},
                             {"landscape_image", values.landscapeImage}});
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

void AnalyticEventBuilders::logHomepageContentEvent(const HomepageContentValues& values, Text eventName) {
    sendWithUser(eventName, {{"hompage_title", values.homepageTitle},
                             {"content_type", values.contentType},
                             {"content_id", values.contentId},
                             {"content_name", values.contentName},
                             {"program_name", values.programName},
                             {"genre", values.genre},
                             {"portrait_image", values.portraitImage},
                             {"landscape_image", values.landscapeImage}});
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
