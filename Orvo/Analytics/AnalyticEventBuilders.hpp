#pragma once

#include "Analytics/AnalyticEventSender.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The shared builders every event method hands its values to. Each places the values under its
// fixed keys, adds the common values its row calls for, applies its "N/A" fallback where it has
// one, and sends the event. The event name is always the last argument.
class AnalyticEventBuilders : protected AnalyticEventSender {
public:
    using Text = const std::string&;

    // Short-video builders: "users_id", "device_id", "platform" and "date_time"; no fallback.
    void logZapFollowEvent(Text otherUserId, Text pageSource, Text status, Text eventName);
    void logZapContentEvent(Text contentId, Text contentTitle, Text value, Text key, Text eventName);
    void logZapLikeEvent(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                         Text competitionId, Text competitionTitle, Text status, Text eventName);
    void logZapCompetitionContentEvent(Text otherUserId, Text otherUserName, Text contentId,
                                       Text contentTitle, Text competitionId, Text competitionTitle,
                                       Text eventName);
    void logZapCompetitionContentEventWithKey(Text otherUserId, Text otherUserName, Text contentId,
                                              Text contentTitle, Text competitionId, Text competitionTitle,
                                              Text value, Text key, Text eventName);
    void logZapEventValue(Text eventNameValue, Text eventValue, Text eventName);
    void logZapEvent(Text eventName);

    // Home, story and general builders: "users_id" and "date_time"; "N/A" for empty values.
    void logHomepageBannerEvent(Text bannerId, Text bannerType, Text bannerTitle, Text portraitImage,
                                Text landscapeImage, Text eventName);
    void logHomepageStoryEvent(Text storyProgramName, Text storyType, Text storyProgramId, Text eventName);
    void logHomepageStoryNextEvent(Text storyProgramName, Text storyType, Text storyProgramId,
                                   Text eventName);
    void logHomepageContentEvent(Text homepageTitle, Text contentType, Text contentId, Text contentName,
                                 Text programName, Text genre, Text portraitImage, Text landscapeImage,
                                 Text eventName);
    void logContentIdNameEvent(Text contentId, Text contentName, Text eventName);
    void logMainTabEvent(Text eventName);
    void logUserEvent(Text eventName);
    void logAccountEvent(Text eventName);
    void logKeyedUserEvent(Text value, Text key, Text eventName);
    void logIdNameUserEvent(Text id, Text name, Text keyPrefix, Text eventName);

    // Programme and content builders.
    void logProgramPlayButtonEvent(Text usersIdValue, Text programId, Text programTitle, Text programType,
                                   Text contentId, Text contentTitle, Text duration, Text videoDuration,
                                   Text dateTimeValue, Text eventName);
    void logProgramActionEvent(Text firstValue, Text secondValue, Text thirdValue, Text status, Text firstKey,
                               Text secondKey, Text thirdKey, Text eventName);
    void logProgramContentEvent(Text contentId, Text contentType, Text value, Text contentName,
                                Text programName, Text programId, Text genreId, Text genreName, Text key,
                                Text eventName);
    void logProgramContentPlayEvent(Text firstValue, Text secondValue, Text contentName, Text contentType,
                                    Text contentId, Text duration, Text videoDuration, Text firstKey,
                                    Text secondKey, Text eventName);
    void logContentPlayEvent(Text contentType, Text contentId, Text contentName, Text programName, Text genre,
                             Text portraitImage, Text landscapeImage, Text duration, Text videoDuration,
                             Text eventName);
    void logContentRemoveEvent(Text contentType, Text contentId, Text contentName, Text programName,
                               Text genre, Text portraitImage, Text landscapeImage, Text duration,
                               Text videoDuration, Text eventName);
    void logAccountContentEvent(Text programId, Text programName, Text contentName, Text contentType,
                                Text contentId, Text eventName);

    // Builders without "users_id"; none applies the fallback.
    void logIdNameEvent(Text id, Text name, Text keyPrefix, Text eventName);
    void logSingleValueEvent(Text value, Text key, Text eventName);
    void logKeyValueEvent(Text value, Text key, Text eventName);
    void logContinueWatchingEvent(Text programId, Text programName, Text contentType, Text contentId,
                                  Text contentName, Text genreId, Text genreName, Text eventName);
    // "user_id", "client_id" and the local-time "date_time", with the fixed story values.
    void logStoryContentEvent(Text contentId, Text contentName, Text programId, Text programName,
                              Text genreIdLevel1, Text genreIdLevel2, Text cast, Text eventName);

    // Sets the push and marketing service's birth date (day, then month, then year) from seconds
    // since 1970, in the device's calendar and time zone. The analytics service gets nothing.
    void setUserBirthDate(std::int64_t secondsSince1970);

protected:
    AnalyticEventBuilders() = default;
    ~AnalyticEventBuilders() = default;

private:
    void logCommonEvent(Text eventName);
    void logStoryEvent(Text storyProgramName, Text storyType, Text storyProgramId, Text eventName);
};

} // namespace orvo
