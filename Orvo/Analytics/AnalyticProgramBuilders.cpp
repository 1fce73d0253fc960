// The programme, content and story builders of AnalyticEventBuilders, and the birth date.

#include "Analytics/AnalyticEventBuilders.hpp"

#include "platform/foundation/Calendar.hpp"
#include "platform/services/MarketingService.hpp"

namespace orvo {

// The user id and the time come from the caller's values and the event goes through plain send, so
// whoever fills ProgramPlayButtonValues must set both. The method doesn't fill in anything that
// was left empty.
void AnalyticEventBuilders::logProgramPlayButtonEvent(const ProgramPlayButtonValues& values, Text eventName) {
    send(eventName, {{"users_id", values.usersIdValue},
                     {"program_id", values.programId},
                     {"program_title", values.programTitle},
                     {"program_type", values.programType},
                     {"content_id", values.contentId},
                     {"content_title", values.contentTitle},
                     {"duration", values.duration},
                     {"video_duration", values.videoDuration},
                     {"date_time", values.dateTimeValue}});
}

// The first three keys come from the caller, so events that name or order these entries
// differently can share one method; "status" is fixed in fourth place. Each key must be filled in
// together with its own value, since nothing here checks that they belong together.
void AnalyticEventBuilders::logProgramActionEvent(const ProgramActionValues& values, Text eventName) {
    sendWithUser(eventName, {{values.firstKey, values.firstValue},
                             {values.secondKey, values.secondValue},
                             {values.thirdKey, values.thirdValue},
                             {"status", values.status}});
}

// The third entry takes its key from the caller: with key "season_id" and value "3" the list reads
// content_id, content_type, season_id=3, content_name and so on. The other seven keys are fixed.
void AnalyticEventBuilders::logProgramContentEvent(const ProgramContentValues& values, Text eventName) {
    send(eventName, {{"content_id", values.contentId},
                     {"content_type", values.contentType},
                     {values.key, values.value},
                     {"content_name", values.contentName},
                     {"program_name", values.programName},
                     {"program_id", values.programId},
                     {"genre_id", values.genreId},
                     {"genre_name", values.genreName}});
}

// The two leading pairs are left open because callers differ in their order: the library play
// event puts program_name before program_id, the search one the other way round. "duration" is
// sent ahead of "video_duration".
void AnalyticEventBuilders::logProgramContentPlayEvent(const ProgramContentPlayValues& values,
                                                       Text eventName) {
    sendWithUser(eventName, {{values.firstKey, values.firstValue},
                             {values.secondKey, values.secondValue},
                             {"content_name", values.contentName},
                             {"content_type", values.contentType},
                             {"content_id", values.contentId},
                             {"duration", values.duration},
                             {"video_duration", values.videoDuration}});
}

void AnalyticEventBuilders::logContentPlayEvent(const ContentPlayValues& values, Text eventName) {
    sendWithUser(eventName, {{"content_type", values.contentType},
                             {"content_id", values.contentId},
                             {"content_name", values.contentName},
                             {"program_name", values.programName},
                             {"genre", values.genre},
                             {"portrait_image", values.portraitImage},
                             {"landscape_image", values.landscapeImage},
                             {"duration", values.duration},
                             {"video_duration", values.videoDuration}});
}

// Reuses the play list, so a remove event also carries both durations and the two images. Any key
// added to or dropped from logContentPlayEvent changes the remove events as well.
void AnalyticEventBuilders::logContentRemoveEvent(const ContentPlayValues& values, Text eventName) {
    logContentPlayEvent(values, eventName);
}

// Sends the same five keys in the same order as AnalyticProgramContentEvents::logContentAction
// does when nameFirst is false.
void AnalyticEventBuilders::logAccountContentEvent(const AccountContentValues& values, Text eventName) {
    sendWithUser(eventName, {{"program_id", values.programId},
                             {"program_name", values.programName},
                             {"content_name", values.contentName},
                             {"content_type", values.contentType},
                             {"content_id", values.contentId}});
}

// Makes both keys from the prefix: "channel_" gives "channel_id" and "channel_name". The prefix
// must bring its own separator, as none is added.
void AnalyticEventBuilders::logIdNameEvent(Text id, Text name, Text keyPrefix, Text eventName) {
    send(eventName, {{keyPrefix + "id", id}, {keyPrefix + "name", name}});
}

// The value comes before the key in the arguments, while the entry itself is key first. Both are
// Text, so a swapped call would compile and send the value as the key.
void AnalyticEventBuilders::logSingleValueEvent(Text value, Text key, Text eventName) {
    send(eventName, {{key, value}});
}

// Gives exactly the same one-entry event as logSingleValueEvent, so a change there reaches the
// callers of both.
void AnalyticEventBuilders::logKeyValueEvent(Text value, Text key, Text eventName) {
    logSingleValueEvent(value, key, eventName);
}

void AnalyticEventBuilders::logContinueWatchingEvent(const ContinueWatchingValues& values, Text eventName) {
    send(eventName, {{"program_name", values.programName},
                     {"program_id", values.programId},
                     {"content_type", values.contentType},
                     {"content_id", values.contentId},
                     {"content_name", values.contentName},
                     {"genre_id", values.genreId},
                     {"genre_name", values.genreName}});
}

// Mixes three sources: the user, client and time read at this moment, the caller's story values,
// and constants. The genre ids come from the caller, but both genre names are always
// "not_available", and "is_premium" is "no" whatever the story is. The time comes from
// storyDateTime(), not from the dateTime() used by other events.
void AnalyticEventBuilders::logStoryContentEvent(const StoryContentValues& values, Text eventName) {
    send(eventName, {{"user_id", userIdWithoutDeviceFallback()},
                     {"client_id", clientId()},
                     {"date_time", storyDateTime()},
                     {"content_id", values.contentId},
                     {"content_name", values.contentName},
                     {"program_id", values.programId},
                     {"program_name", values.programName},
                     {"video_category", "vod"},
                     {"video_content_type", "short_video"},
                     {"genre_id_level_1", values.genreIdLevel1},
                     {"genre_id_level_2", values.genreIdLevel2},
                     {"genre_level_1", "not_available"},
                     {"genre_level_2", "not_available"},
                     {"cast", values.cast},
                     {"pillar", "video"},
                     {"is_premium", "no"}});
}

// Splits the moment into day, month and year with the current calendar and hands the parts over
// one by one. For example, 86400 is day 2, month 1, year 1970 in a Gregorian calendar set to UTC.
// Negative values stand for dates before 1970, and the conversion to double is exact for any
// realistic birth date.
void AnalyticEventBuilders::setUserBirthDate(std::int64_t secondsSince1970) {
    const auto components =
        platform::Calendar::current().components(platform::Date{static_cast<double>(secondsSince1970)});
    auto& marketing = platform::MarketingService::sharedInstance();
    // A part the calendar doesn't supply is passed as 0, so all three setters are called each
    // time.
    marketing.setDayOfBirth(components.day.value_or(0));
    marketing.setMonthOfBirth(components.month.value_or(0));
    marketing.setYearOfBirth(components.year.value_or(0));
}

} // namespace orvo
