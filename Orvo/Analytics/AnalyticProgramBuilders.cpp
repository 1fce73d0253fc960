// The programme, content and story builders of AnalyticEventBuilders, and the birth date.

#include "Analytics/AnalyticEventBuilders.hpp"

#include "platform/foundation/Calendar.hpp"
#include "platform/services/MarketingService.hpp"

namespace orvo {

void AnalyticEventBuilders::logProgramPlayButtonEvent(Text usersIdValue, Text programId, Text programTitle,
                                                      Text programType, Text contentId, Text contentTitle,
                                                      Text duration, Text videoDuration, Text dateTimeValue,
                                                      Text eventName) {
    send(eventName, {{"users_id", usersIdValue},
                     {"program_id", programId},
                     {"program_title", programTitle},
                     {"program_type", programType},
                     {"content_id", contentId},
                     {"content_title", contentTitle},
                     {"duration", duration},
                     {"video_duration", videoDuration},
                     {"date_time", dateTimeValue}});
}

void AnalyticEventBuilders::logProgramActionEvent(Text firstValue, Text secondValue, Text thirdValue,
                                                  Text status, Text firstKey, Text secondKey, Text thirdKey,
                                                  Text eventName) {
    sendWithUser(
        eventName,
        {{firstKey, firstValue}, {secondKey, secondValue}, {thirdKey, thirdValue}, {"status", status}});
}

void AnalyticEventBuilders::logProgramContentEvent(Text contentId, Text contentType, Text value,
                                                   Text contentName, Text programName, Text programId,
                                                   Text genreId, Text genreName, Text key, Text eventName) {
    send(eventName, {{"content_id", contentId},
                     {"content_type", contentType},
                     {key, value},
                     {"content_name", contentName},
                     {"program_name", programName},
                     {"program_id", programId},
                     {"genre_id", genreId},
                     {"genre_name", genreName}});
}

void AnalyticEventBuilders::logProgramContentPlayEvent(Text firstValue, Text secondValue, Text contentName,
                                                       Text contentType, Text contentId, Text duration,
                                                       Text videoDuration, Text firstKey, Text secondKey,
                                                       Text eventName) {
    sendWithUser(eventName, {{firstKey, firstValue},
                             {secondKey, secondValue},
                             {"content_name", contentName},
                             {"content_type", contentType},
                             {"content_id", contentId},
                             {"duration", duration},
                             {"video_duration", videoDuration}});
}

void AnalyticEventBuilders::logContentPlayEvent(Text contentType, Text contentId, Text contentName,
                                                Text programName, Text genre, Text portraitImage,
                                                Text landscapeImage, Text duration, Text videoDuration,
                                                Text eventName) {
    sendWithUser(eventName, {{"content_type", contentType},
                             {"content_id", contentId},
                             {"content_name", contentName},
                             {"program_name", programName},
                             {"genre", genre},
                             {"portrait_image", portraitImage},
                             {"landscape_image", landscapeImage},
                             {"duration", duration},
                             {"video_duration", videoDuration}});
}

void AnalyticEventBuilders::logContentRemoveEvent(Text contentType, Text contentId, Text contentName,
                                                  Text programName, Text genre, Text portraitImage,
                                                  Text landscapeImage, Text duration, Text videoDuration,
                                                  Text eventName) {
    logContentPlayEvent(contentType, contentId, contentName, programName, genre, portraitImage,
                        landscapeImage, duration, videoDuration, eventName);
}

void AnalyticEventBuilders::logAccountContentEvent(Text programId, Text programName, Text contentName,
                                                   Text contentType, Text contentId, Text eventName) {
    sendWithUser(eventName, {{"program_id", programId},
                             {"program_name", programName},
                             {"content_name", contentName},
                             {"content_type", contentType},
                             {"content_id", contentId}});
}

void AnalyticEventBuilders::logIdNameEvent(Text id, Text name, Text keyPrefix, Text eventName) {
    send(eventName, {{keyPrefix + "id", id}, {keyPrefix + "name", name}});
}

void AnalyticEventBuilders::logSingleValueEvent(Text value, Text key, Text eventName) {
    send(eventName, {{key, value}});
}

void AnalyticEventBuilders::logKeyValueEvent(Text value, Text key, Text eventName) {
    logSingleValueEvent(value, key, eventName);
}

void AnalyticEventBuilders::logContinueWatchingEvent(Text programId, Text programName, Text contentType,
                                                     Text contentId, Text contentName, Text genreId,
                                                     Text genreName, Text eventName) {
    send(eventName, {{"program_name", programName},
                     {"program_id", programId},
                     {"content_type", contentType},
                     {"content_id", contentId},
                     {"content_name", contentName},
                     {"genre_id", genreId},
                     {"genre_name", genreName}});
}

void AnalyticEventBuilders::logStoryContentEvent(Text contentId, Text contentName, Text programId,
                                                 Text programName, Text genreIdLevel1, Text genreIdLevel2,
                                                 Text cast, Text eventName) {
    send(eventName, {{"user_id", userIdWithoutDeviceFallback()},
                     {"client_id", clientId()},
                     {"date_time", storyDateTime()},
                     {"content_id", contentId},
                     {"content_name", contentName},
                     {"program_id", programId},
                     {"program_name", programName},
                     {"video_category", "vod"},
                     {"video_content_type", "short_video"},
                     {"genre_id_level_1", genreIdLevel1},
                     {"genre_id_level_2", genreIdLevel2},
                     {"genre_level_1", "not_available"},
                     {"genre_level_2", "not_available"},
                     {"cast", cast},
                     {"pillar", "video"},
                     {"is_premium", "no"}});
}

void AnalyticEventBuilders::setUserBirthDate(std::int64_t secondsSince1970) {
    const auto components =
        platform::Calendar::current().components(platform::Date{static_cast<double>(secondsSince1970)});
    auto& marketing = platform::MarketingService::sharedInstance();
    marketing.setDayOfBirth(components.day.value_or(0));
    marketing.setMonthOfBirth(components.month.value_or(0));
    marketing.setYearOfBirth(components.year.value_or(0));
}

} // namespace orvo
