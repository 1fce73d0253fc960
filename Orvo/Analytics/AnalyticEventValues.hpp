#pragma once

#include <string>

namespace orvo {

// The values of the analytics builders that take more than three, one record per builder, so that a
// call names every value it passes: logZapLikeEvent({.otherUserId = id, ...}, "zap_liked_clicked").
// The fields refer to the caller's texts for the length of the call; each must be given.

// logZapContentEvent.
struct ZapContentValues {
    const std::string& contentId;
    const std::string& contentTitle;
    const std::string& key;
    const std::string& value;
};

// logZapLikeEvent.
struct ZapLikeValues {
    const std::string& otherUserId;
    const std::string& otherUserName;
    const std::string& contentId;
    const std::string& contentTitle;
    const std::string& competitionId;
    const std::string& competitionTitle;
    const std::string& status;
};

// logZapCompetitionContentEvent.
struct ZapCompetitionContentValues {
    const std::string& otherUserId;
    const std::string& otherUserName;
    const std::string& contentId;
    const std::string& contentTitle;
    const std::string& competitionId;
    const std::string& competitionTitle;
};

// logZapCompetitionContentEventWithKey.
struct ZapCompetitionContentWithKeyValues {
    const std::string& otherUserId;
    const std::string& otherUserName;
    const std::string& contentId;
    const std::string& contentTitle;
    const std::string& competitionId;
    const std::string& competitionTitle;
    const std::string& key;
    const std::string& value;
};

// logHomepageBannerEvent.
struct HomepageBannerValues {
    const std::string& bannerId;
    const std::string& bannerType;
    const std::string& bannerTitle;
    const std::string& portraitImage;
    const std::string& landscapeImage;
};

// logHomepageContentEvent.
struct HomepageContentValues {
    const std::string& homepageTitle;
    const std::string& contentType;
    const std::string& contentId;
    const std::string& contentName;
    const std::string& programName;
    const std::string& genre;
    const std::string& portraitImage;
    const std::string& landscapeImage;
};

// logProgramPlayButtonEvent.
struct ProgramPlayButtonValues {
    const std::string& usersIdValue;
    const std::string& programId;
    const std::string& programTitle;
    const std::string& programType;
    const std::string& contentId;
    const std::string& contentTitle;
    const std::string& duration;
    const std::string& videoDuration;
    const std::string& dateTimeValue;
};

// logProgramActionEvent.
struct ProgramActionValues {
    const std::string& firstKey;
    const std::string& firstValue;
    const std::string& secondKey;
    const std::string& secondValue;
    const std::string& thirdKey;
    const std::string& thirdValue;
    const std::string& status;
};

// logProgramContentEvent.
struct ProgramContentValues {
    const std::string& contentId;
    const std::string& contentType;
    const std::string& key;
    const std::string& value;
    const std::string& contentName;
    const std::string& programName;
    const std::string& programId;
    const std::string& genreId;
    const std::string& genreName;
};

// logProgramContentPlayEvent.
struct ProgramContentPlayValues {
    const std::string& firstKey;
    const std::string& firstValue;
    const std::string& secondKey;
    const std::string& secondValue;
    const std::string& contentName;
    const std::string& contentType;
    const std::string& contentId;
    const std::string& duration;
    const std::string& videoDuration;
};

// logContentPlayEvent and logContentRemoveEvent.
struct ContentPlayValues {
    const std::string& contentType;
    const std::string& contentId;
    const std::string& contentName;
    const std::string& programName;
    const std::string& genre;
    const std::string& portraitImage;
    const std::string& landscapeImage;
    const std::string& duration;
    const std::string& videoDuration;
};

// logAccountContentEvent.
struct AccountContentValues {
    const std::string& programId;
    const std::string& programName;
    const std::string& contentName;
    const std::string& contentType;
    const std::string& contentId;
};

// logContinueWatchingEvent.
struct ContinueWatchingValues {
    const std::string& programId;
    const std::string& programName;
    const std::string& contentType;
    const std::string& contentId;
    const std::string& contentName;
    const std::string& genreId;
    const std::string& genreName;
};

// logStoryContentEvent.
struct StoryContentValues {
    const std::string& contentId;
    const std::string& contentName;
    const std::string& programId;
    const std::string& programName;
    const std::string& genreIdLevel1;
    const std::string& genreIdLevel2;
    const std::string& cast;
};

} // namespace orvo
