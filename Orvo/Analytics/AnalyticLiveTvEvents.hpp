#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

namespace orvo {

// The live-TV screen's, catch-up list's and live-event screen's events, the two general share
// events, and the home page's screen view ("openScreen", sent to the analytics service only).
class AnalyticLiveTvEvents : public virtual AnalyticEventBuilders {
public:
    void logLivetvShareClicked(Text channelId, Text channelName);
    void logLivetvCatchupScheduleClicked(Text channelId, Text channelName);
    void logLivetvLivechatClicked(Text channelId, Text channelName);
    void logLivetvShareCatchupClicked(Text channelId, Text channelName, Text identity);
    void logLivetvTabClicked(Text channelId, Text channelName, Text tabName);
    void logLivetvChannelClicked(Text channelId, Text channelName, Text programNameLive);
    // Duration and video duration are sent as they come; the other four as "N/A" when empty.
    void logLivetvCatchupSchedulePlay(Text channelId, Text channelName, Text scheduleDate, Text catchupName,
                                      Text duration, Text videoDuration);
    void logBackButtonPlayerEvent(Text contentId, Text contentName);
    void logChannelClicked(Text channelId, Text channelName);
    void logCatchupClicked(Text catchupId, Text catchupTitle, Text shareUrl);
    void logSendChatMsg(Text message, Text channelId, Text channelTitle);
    void logShareClicked(Text contentType, Text contentId, Text identity);
    void logShareContent(Text contentId, Text contentType, Text contentName, Text genre, Text destination);
    // The screen supplies "users_id" and "date_time" like any other value.
    void logStickyAdsClicked(Text usersIdValue, Text sponsorId, Text channelId, Text channelType,
                             Text clickedType, Text type, Text dateTimeValue);
    void logStickyAdsShowing(Text usersIdValue, Text sponsorId, Text channelId, Text channelType, Text type,
                             Text dateTimeValue);

    // Screen views: "screen_name", "user_id" (empty text when no profile is stored), "client_id",
    // the local time as "yyyy-MM-dd'T'HH:mm:ss.SSSZZZ", the keyed pair when given, "pillar" and
    // "source".
    void logOpenScreen(Text screenName);
    void logOpenScreenWithKeys(Text screenName, Text idValue, Text nameValue, Text idKey, Text nameKey);
    void logOpenScreenWithCategory(Text screenName, Text categoryId, Text categoryName);
    void logOpenScreenWithSubcategory(Text screenName, Text subcategoryId, Text subcategoryName);

protected:
    AnalyticLiveTvEvents() = default;
    ~AnalyticLiveTvEvents() = default;

private:
    void logChannelEvent(Text channelId, Text channelName, Text thirdKey, Text thirdValue, Text eventName);
    AnalyticParameters screenViewParameters(Text screenName);
};

} // namespace orvo
