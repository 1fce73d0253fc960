/*
 * Declares the short-video events as a mix-in whose public methods each stand for one user action.
 * It inherits AnalyticEventBuilders virtually, as AnalyticSearchEvents does, so a class joining
 * the two has one builder base and its calls to the inherited builders stay unambiguous. The class
 * adds no data members, and its private helper serves the two tab events.
 */
#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The short-video section's events. Every one carries "users_id", "device_id", "platform" and
// "date_time"; arguments are sent as they come, empty or not, except the tab title of the two tab
// events.
class AnalyticZapEvents : public virtual AnalyticEventBuilders {
public:
    // Video feed and comments.
    void logZapContentPlayButtonClicked(Text eventNameValue, Text contentId, Text contentTitle,
                                        Text competitionId, Text competitionTitle);
    // The duration is Text: the caller formats it, and no unit is added on the way.
    void logZapSliderClicked(Text contentId, Text contentTitle, Text contentDuration);
    void logZapSkip10sClicked(Text contentId, Text contentTitle, Text durationSkipped);
    void logZapContentOrientationChange(Text contentId, Text contentTitle);
    // Methods that take another user start with that user, followed by the content, the
    // competition and any extra text, as far as each has them.
    void logZapContentClose(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                            Text competitionId, Text competitionTitle);
    void logZapSharedClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                             Text competitionId, Text competitionTitle);
    void logZapVoteButtonClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                                 Text competitionId, Text competitionTitle);
    void logZapLikedClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                            Text competitionId, Text competitionTitle);
    void logZapUnlikedClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                              Text competitionId, Text competitionTitle);
    void logZapCommentClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                              Text competitionId, Text competitionTitle, Text comments);
    void logZapContentClicked(Text otherUserId, Text otherUserName, Text contentId, Text contentTitle,
                              Text competitionId, Text competitionTitle, Text pageSource);
    void logZapContentProfilePhotoClicked(Text otherUserId, Text otherUserName, Text contentTitle);
    // Follow and unfollow are separate methods instead of one with a flag, so the caller has to
    // know which action took place.
    void logZapFollowedClicked(Text otherUserId, Text pageSource);
    void logZapUnfollowedClicked(Text otherUserId, Text pageSource);
    void logZapVoteContentClicked(Text eventNameValue, Text contentId, Text contentTitle, Text competitionId,
                                  Text competitionTitle, Text voteValue);
    void logZapVoteClosedClicked();
    void logZapVoteFinnishedClicked();
    void logZapTabCommentUserClicked();
    void logZapTabCommentJudgesClicked();

    // Section navigation, search, competitions and upload.
    void logZapMenuHomeClicked();
    void logZapCompetitionClicked();
    void logZapUploadClicked();
    void logZapProfileDetailClicked();
    void logZapTabClicked(Text tabTitle);
    void logZapTabSubcategoryClicked(Text tabTitle);
    void logZapSearchClicked();
    void logZapSearchBarClicked(Text searchValue);
    // eventNameValue does not select the event; its name is fixed inside the method. The same
    // holds for the two profile methods below.
    void logZapButtonClicked(Text eventNameValue, Text eventValue);
    void logZapSearchUserProfileClicked(Text eventNameValue, Text eventValue);
    void logZapSearchUserProfileFollowClicked(Text eventNameValue, Text eventValue);
    // Needs no arguments because both payload values repeat the event's own name.
    void logZapCompetitionBannerClicked();
    void logZapUploadVideoCompetitionClicked(Text competitionId, Text competitionTitle, Text pageSource);
    void logZapUploadCompetitionListClicked(Text competitionId, Text competitionTitle);

protected:
    // With the constructor and destructor protected, the class can only exist as a base of another
    // one.
    AnalyticZapEvents() = default;
    ~AnalyticZapEvents() = default;

private:
    // Title first, event name second; both are Text, so swapping them compiles.
    void logZapTabEvent(Text tabTitle, Text eventName);
};

} // namespace orvo
