/*
 * Turns actions on the live-TV, catch-up and sharing screens into named events. Each method fixes
 * the event name and the keys, and the caller supplies the values. The list then goes out through
 * the inherited senders: directly through send, through sendWithUser or a shared builder, or, for
 * screen views, through sendToAnalyticsOnly. The screen views share one path, in which
 * screenViewParameters makes the common start of the list and the caller appends the rest. Nothing
 * is stored between calls, so the methods can be called in any order.
 */
#include "Analytics/AnalyticLiveTvEvents.hpp"

namespace orvo {

// Shared by the channel events that carry one extra value. The caller picks the key of the third
// entry: logLivetvTabClicked("7", "News", "Schedule") gives channel_id=7, channel_name=News and
// tab_name=Schedule. The event name is the last argument here but the first one of sendWithUser,
// and as thirdKey, thirdValue and eventName are all Text, a mix-up would compile.
void AnalyticLiveTvEvents::logChannelEvent(Text channelId, Text channelName, Text thirdKey, Text thirdValue,
                                           Text eventName) {
    sendWithUser(eventName,
                 {{"channel_id", channelId}, {"channel_name", channelName}, {thirdKey, thirdValue}});
}

void AnalyticLiveTvEvents::logLivetvShareClicked(Text channelId, Text channelName) {
    logIdNameUserEvent(channelId, channelName, "channel_", "livetv_share_clicked");
}

void AnalyticLiveTvEvents::logLivetvCatchupScheduleClicked(Text channelId, Text channelName) {
    logIdNameUserEvent(channelId, channelName, "channel_", "livetv_catchup_schedule_clicked");
}

void AnalyticLiveTvEvents::logLivetvLivechatClicked(Text channelId, Text channelName) {
    logIdNameUserEvent(channelId, channelName, "channel_", "livetv_livechat_clicked");
}

void AnalyticLiveTvEvents::logLivetvShareCatchupClicked(Text channelId, Text channelName, Text identity) {
    logChannelEvent(channelId, channelName, "identity", identity, "livetv_share_catchup_clicked");
}

void AnalyticLiveTvEvents::logLivetvTabClicked(Text channelId, Text channelName, Text tabName) {
    logChannelEvent(channelId, channelName, "tab_name", tabName, "livetv_tab_clicked");
}

void AnalyticLiveTvEvents::logLivetvChannelClicked(Text channelId, Text channelName, Text programNameLive) {
    logChannelEvent(channelId, channelName, "program_name_live", programNameLive, "livetv_channel_clicked");
}

// Builds its list by hand because only some of its values pass through orNotAvailable. The user id
// and the time are read while the list is built, so they describe the moment of this call, and
// they close the list after the two durations.
void AnalyticLiveTvEvents::logLivetvCatchupSchedulePlay(Text channelId, Text channelName, Text scheduleDate,
                                                        Text catchupName, Text duration, Text videoDuration) {
    send("livetv_catchup_schedule_play", {{"channel_id", orNotAvailable(channelId)},
                                          {"channel_name", orNotAvailable(channelName)},
                                          {"catchup_schedule_date", orNotAvailable(scheduleDate)},
                                          {"cathcup_name", orNotAvailable(catchupName)},
                                          {"duration", duration},
                                          {"video_duration", videoDuration},
                                          {"users_id", usersId()},
                                          {"date_time", dateTime()}});
}

void AnalyticLiveTvEvents::logBackButtonPlayerEvent(Text contentId, Text contentName) {
    logContentIdNameEvent(contentId, contentName, "back_button_player_event");
}

// logIdNameEvent joins the prefix directly to "id" and "name", so the trailing underscore is
// needed to get "channel_id" and "channel_name". It uses plain send, and the list holds just these
// two entries.
void AnalyticLiveTvEvents::logChannelClicked(Text channelId, Text channelName) {
    logIdNameEvent(channelId, channelName, "channel_", "channel_clicked");
}

void AnalyticLiveTvEvents::logCatchupClicked(Text catchupId, Text catchupTitle, Text shareUrl) {
    send("catchup_clicked",
         {{"cathcup_id", catchupId}, {"cathcup_title", catchupTitle}, {"share_url", shareUrl}});
}

void AnalyticLiveTvEvents::logSendChatMsg(Text message, Text channelId, Text channelTitle) {
    send("send_chat_msg", {{"msg", message}, {"channel_id", channelId}, {"channel_title", channelTitle}});
}

// The type comes before the id in the arguments, but the id is sent first. logShareContent takes
// the id first, so arguments can't be copied from one call to the other unchanged.
void AnalyticLiveTvEvents::logShareClicked(Text contentType, Text contentId, Text identity) {
    send("share_clicked", {{"content_id", contentId}, {"content_type", contentType}, {"identity", identity}});
}

// The destination goes out under the key "to", as it does in logShareProgram.
void AnalyticLiveTvEvents::logShareContent(Text contentId, Text contentType, Text contentName, Text genre,
                                           Text destination) {
    send("share_content", {{"content_id", contentId},
                           {"content_type", contentType},
                           {"content_name", contentName},
                           {"genre", genre},
                           {"to", destination}});
}

// Sends the same keys as logStickyAdsShowing plus "clicked_type", so a click can be compared with
// a showing key by key. A key renamed in one method has to be renamed in the other to keep that.
void AnalyticLiveTvEvents::logStickyAdsClicked(Text usersIdValue, Text sponsorId, Text channelId,
                                               Text channelType, Text clickedType, Text type,
                                               Text dateTimeValue) {
    send("sticky_ads_clicked", {{"users_id", usersIdValue},
                                {"sponsor_id", sponsorId},
                                {"channel_id", channelId},
                                {"channel_type", channelType},
                                {"clicked_type", clickedType},
                                {"type", type},
                                {"date_time", dateTimeValue}});
}

void AnalyticLiveTvEvents::logStickyAdsShowing(Text usersIdValue, Text sponsorId, Text channelId,
                                               Text channelType, Text type, Text dateTimeValue) {
    send("sticky_ads_showing", {{"users_id", usersIdValue},
                                {"sponsor_id", sponsorId},
                                {"channel_id", channelId},
                                {"channel_type", channelType},
                                {"type", type},
                                {"date_time", dateTimeValue}});
}

// Builds the four entries with which each screen view begins and returns them as a new list, which
// the caller is free to extend. The key is "user_id" here, not the "users_id" of the play and
// sticky-ads events. The time is read on each call, so the list should be sent right away and not
// kept for a later view.
AnalyticParameters AnalyticLiveTvEvents::screenViewParameters(Text screenName) {
    return {{"screen_name", screenName},
            {"user_id", userIdWithoutDeviceFallback()},
            {"client_id", clientId()},
            {"date_time", screenViewDateTime()}};
}

void AnalyticLiveTvEvents::logOpenScreen(Text screenName) {
    AnalyticParameters parameters = screenViewParameters(screenName);
    // Appending at the end keeps the common entries first: screen_name, user_id, client_id,
    // date_time, then pillar and source.
    parameters.insert(parameters.end(), {{"pillar", "video"}, {"source", "not_available"}});
    sendToAnalyticsOnly("openScreen", parameters);
}

// The values come before their keys in the arguments. With idValue "12", nameValue "Drama" and the
// keys of logOpenScreenWithCategory, entries five and six become category_id=12 and
// category_name=Drama, with pillar and source after them, eight in total. Nothing here checks
// whether a given key repeats one of the common keys.
void AnalyticLiveTvEvents::logOpenScreenWithKeys(Text screenName, Text idValue, Text nameValue, Text idKey,
                                                 Text nameKey) {
    AnalyticParameters parameters = screenViewParameters(screenName);
    parameters.insert(
        parameters.end(),
        {{idKey, idValue}, {nameKey, nameValue}, {"pillar", "video"}, {"source", "not_available"}});
    sendToAnalyticsOnly("openScreen", parameters);
}

void AnalyticLiveTvEvents::logOpenScreenWithCategory(Text screenName, Text categoryId, Text categoryName) {
    logOpenScreenWithKeys(screenName, categoryId, categoryName, "category_id", "category_name");
}

// Differs from logOpenScreenWithCategory only in the two keys. The event name stays "openScreen",
// so the keys are what tell the two apart.
void AnalyticLiveTvEvents::logOpenScreenWithSubcategory(Text screenName, Text subcategoryId,
                                                        Text subcategoryName) {
    logOpenScreenWithKeys(screenName, subcategoryId, subcategoryName, "subcategory_id", "subcategory_name");
}

} // namespace orvo
