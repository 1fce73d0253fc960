#pragma once

#include "Analytics/AnalyticEventSender.hpp"
#include "Analytics/AnalyticEventValues.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// The shared builders every event method hands its values to. Each places the values under its
// fixed keys, adds the common values its row calls for, applies its "N/A" fallback where it has
// one, and sends the event. The event name is always the last argument; a builder of more than
// three values takes them as one record of named fields (AnalyticEventValues.hpp).
class AnalyticEventBuilders : protected AnalyticEventSender {
public:
    using Text = const std::string&;

    // Short-video builders: "users_id", "device_id", "platform" and "date_time"; no fallback.
    void logZapFollowEvent(Text otherUserId, Text pageSource, Text status, Text eventName);
    void logZapContentEvent(const ZapContentValues& values, Text eventName);
    void logZapLikeEvent(const ZapLikeValues& values, Text eventName);
    void logZapCompetitionContentEvent(const ZapCompetitionContentValues& values, Text eventName);
    void logZapCompetitionContentEventWithKey(const ZapCompetitionContentWithKeyValues& values,
                                              Text eventName);
    void logZapEventValue(Text eventNameValue, Text eventValue, Text eventName);
    void logZapEvent(Text eventName);

    // Home, story and general builders: "users_id" and "date_time"; "N/A" for empty values.
    void logHomepageBannerEvent(const HomepageBannerValues& values, Text eventName);
    void logHomepageStoryEvent(Text storyProgramName, Text storyType, Text storyProgramId, Text eventName);
    void logHomepageStoryNextEvent(Text storyProgramName, Text storyType, Text storyProgramId,
                                   Text eventName);
    void logHomepageContentEvent(const HomepageContentValues& values, Text eventName);
    void logContentIdNameEvent(Text contentId, Text contentName, Text eventName);
    void logMainTabEvent(Text eventName);
    void logUserEvent(Text eventName);
    void logAccountEvent(Text eventName);
    void logKeyedUserEvent(Text value, Text key, Text eventName);
    void logIdNameUserEvent(Text id, Text name, Text keyPrefix, Text eventName);

    // Programme and content builders.
    void logProgramPlayButtonEvent(const ProgramPlayButtonValues& values, Text eventName);
    void logProgramActionEvent(const ProgramActionValues& values, Text eventName);
    void logProgramContentEvent(const ProgramContentValues& values, Text eventName);
    void logProgramContentPlayEvent(const ProgramContentPlayValues& values, Text eventName);
    void logContentPlayEvent(const ContentPlayValues& values, Text eventName);
    void logContentRemoveEvent(const ContentPlayValues& values, Text eventName);
    void logAccountContentEvent(const AccountContentValues& values, Text eventName);

    // Builders without "users_id"; none applies the fallback.
    void logIdNameEvent(Text id, Text name, Text keyPrefix, Text eventName);
    void logSingleValueEvent(Text value, Text key, Text eventName);
    void logKeyValueEvent(Text value, Text key, Text eventName);
    void logContinueWatchingEvent(const ContinueWatchingValues& values, Text eventName);
    // "user_id", "client_id" and the local-time "date_time", with the fixed story values.
    void logStoryContentEvent(const StoryContentValues& values, Text eventName);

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
