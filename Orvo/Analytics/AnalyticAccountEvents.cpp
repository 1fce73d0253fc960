/*
 * Sends the analytics events of the account pages, the personal lists, sign-in, registration and
 * the profile. Each method fixes an event name and makes one call to a helper inherited from
 * AnalyticEventBuilders. Events with a common set of values go through a shared log helper, while
 * the rest list their keys here and use send or sendWithUser. Only login and registration choose
 * their keys by the input, through userIdentifierKind. The methods keep nothing between calls, so
 * this class asks for no order among them.
 */
#include "Analytics/AnalyticAccountEvents.hpp"

#include "Analytics/UserIdentifierKind.hpp"

namespace orvo {

// This event goes through logMainTabEvent, whereas the argument-free "account_" events below use
// logAccountEvent; keep the two apart when editing these short methods together.
void AnalyticAccountEvents::logAccountClicked() {
    logMainTabEvent("account_clicked");
}
// Only the event name is handed over, so the parameters of this whole group are decided in
// logAccountEvent and a change there reaches every event that uses it.
void AnalyticAccountEvents::logAccountSigninClicked() {
    logAccountEvent("account_signin_clicked");
}
void AnalyticAccountEvents::logAccountEditProfileClicked() {
    logAccountEvent("account_edit_profile_clicked");
}
// Three more events have similar names: logAccountScanQrcode sends a status, logScanQrcode the
// scanned text, and logScanQrcodeClicked an empty parameter list.
void AnalyticAccountEvents::logAccountScanQrcodeClicked() {
    logAccountEvent("account_scan_qrcode_clicked");
}
void AnalyticAccountEvents::logAccountHistoryClicked() {
    logAccountEvent("account_history_clicked");
}
void AnalyticAccountEvents::logAccountMylistClicked() {
    logAccountEvent("account_mylist_clicked");
}
void AnalyticAccountEvents::logAccountContinueWatchingClicked() {
    logAccountEvent("account_continue_watching_clicked");
}
void AnalyticAccountEvents::logAccountTncClicked() {
    logAccountEvent("account_tnc_clicked");
}
void AnalyticAccountEvents::logAccountPrivacyPolicyClicked() {
    logAccountEvent("account_privacy_policy_clicked");
}
void AnalyticAccountEvents::logAccountContactUsClicked() {
    logAccountEvent("account_contact_us_clicked");
}
// This sends "account_signout_clicked" through logAccountEvent; logSignoutClicked sends
// "signout_clicked" with an empty list, so the two are counted under different names.
void AnalyticAccountEvents::logAccountSignoutClicked() {
    logAccountEvent("account_signout_clicked");
}
// The page that was left is told by the event name alone, so each page with a back button has a
// method of its own.
void AnalyticAccountEvents::logAccountHistoryBackClicked() {
    logAccountEvent("account_history_back_clicked");
}
void AnalyticAccountEvents::logAccountContinueWatchingBackClicked() {
    logAccountEvent("account_continue_watching_back_clicked");
}
void AnalyticAccountEvents::logAccountMylistBackClicked() {
    logAccountEvent("account_mylist_back_clicked");
}
void AnalyticAccountEvents::logAccountTncBackClicked() {
    logAccountEvent("account_tnc_back_clicked");
}
void AnalyticAccountEvents::logAccountPrivacyPolicyBackClicked() {
    logAccountEvent("account_privacy_policy_back_clicked");
}
void AnalyticAccountEvents::logAccountContactUsBackClicked() {
    logAccountEvent("account_contact_us_back_clicked");
}
void AnalyticAccountEvents::logAccountEditProfileBackClicked() {
    logAccountEvent("account_edit_profile_back_clicked");
}
// The filter events carry the chosen order in their names, not in a parameter. Another choice
// therefore needs another method and event name.
void AnalyticAccountEvents::logAccountHistoryFilterClicked() {
    logAccountEvent("account_history_filter_clicked");
}
void AnalyticAccountEvents::logAccountHistoryFilterAscClicked() {
    logAccountEvent("account_history_filter_asc_clicked");
}
void AnalyticAccountEvents::logAccountHistoryFilterLatestPostClicked() {
    logAccountEvent("account_history_filter_latest_post_clicked");
}
// The list is part of the name too, which keeps the same filter choice in the history and in this
// list apart.
void AnalyticAccountEvents::logAccountMylistFilterClicked() {
    logAccountEvent("account_mylist_filter_clicked");
}
void AnalyticAccountEvents::logAccountMylistFilterAscClicked() {
    logAccountEvent("account_mylist_filter_asc_clicked");
}
void AnalyticAccountEvents::logAccountMylistFilterLatestPostClicked() {
    logAccountEvent("account_mylist_filter_latest_post_clicked");
}
// No program id or name is taken, so the event tells that a program was clicked but not which one.
void AnalyticAccountEvents::logAccountMylistProgramClicked() {
    logAccountEvent("account_mylist_program_clicked");
}
void AnalyticAccountEvents::logAccountMylistRelatedShowmoreClicked() {
    logAccountEvent("account_mylist_related_showmore_clicked");
}
// This is the one name in the logAccountEvent group that does not end in "_clicked"; a selection
// by that ending leaves it out.
void AnalyticAccountEvents::logAccountMylistRelatedScrollHorizontal() {
    logAccountEvent("account_mylist_related_scroll_horizontal");
}

// The content id comes before the content name here, while logAccountHistoryAddMylistClicked takes
// them the other way round. All four parameters have the same type, so swapped arguments still
// compile.
void AnalyticAccountEvents::logAccountHistoryClearHistoryClicked(Text programId, Text programName,
                                                                 Text contentId, Text contentName) {
    sendWithUser("account_history_clear_history_clicked", {{"program_id", programId},
                                                           {"program_name", programName},
                                                           {"content_id", contentId},
                                                           {"content_name", contentName}});
}

// The list is written out in full, with the user and the time taken from usersId() and dateTime()
// at the moment of the call. An empty programId is sent as "N/A", but an empty contentName stays
// empty.
void AnalyticAccountEvents::logAccountHistoryContentClicked(Text programId, Text programName,
                                                            Text contentName, Text contentType,
                                                            Text contentId) {
    // The content name alone is sent as it comes.
    send("account_history_content_clicked", {{"users_id", usersId()},
                                             {"program_id", orNotAvailable(programId)},
                                             {"program_name", orNotAvailable(programName)},
                                             {"content_name", contentName},
                                             {"content_type", orNotAvailable(contentType)},
                                             {"content_id", orNotAvailable(contentId)},
                                             {"date_time", dateTime()}});
}

// The last two parameters are contentId and then contentType, the reverse of
// logAccountHistoryContentClicked; check the order when copying a call from one to the other.
void AnalyticAccountEvents::logAccountHistoryAddMylistClicked(Text programId, Text programName,
                                                              Text contentName, Text contentId,
                                                              Text contentType) {
    // Unlike in the content click above, the values are handed over without orNotAvailable, so
    // this method itself puts nothing in place of an empty one.
    sendWithUser("account_history_add_mylist_clicked", {{"program_id", programId},
                                                        {"program_name", programName},
                                                        {"content_name", contentName},
                                                        {"content_id", contentId},
                                                        {"content_type", contentType}});
}

void AnalyticAccountEvents::logAccountHistoryShareClicked(Text programId, Text programName, Text contentName,
                                                          Text contentType, Text contentId) {
    // Naming the fields ties each argument to its place, which matters as all five have one type.
    // C++ requires these names in the order of the struct's declaration, so moving a field there
    // stops these calls from compiling.
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_history_share_clicked");
}

// Takes the same five values in the same order as logAccountHistoryShareClicked; the event name is
// what separates them for logAccountContentEvent.
void AnalyticAccountEvents::logAccountContinueWatchingContentClicked(Text programId, Text programName,
                                                                     Text contentName, Text contentType,
                                                                     Text contentId) {
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_continue_watching_content_clicked");
}

// The share and the content click of this list differ in the event name only, so a key added in
// logAccountContentEvent appears in both.
void AnalyticAccountEvents::logAccountContinueWatchingShareClicked(Text programId, Text programName,
                                                                   Text contentName, Text contentType,
                                                                   Text contentId) {
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_continue_watching_share_clicked");
}

// Uses logAccountContentEvent, although the matching click in the history builds its own list; a
// change to the helper does not alter that one.
void AnalyticAccountEvents::logAccountMylistContentClicked(Text programId, Text programName, Text contentName,
                                                           Text contentType, Text contentId) {
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_mylist_content_clicked");
}

// The event reports what was shared, not how: no target or result of the sharing is taken.
void AnalyticAccountEvents::logAccountMylistShareClicked(Text programId, Text programName, Text contentName,
                                                         Text contentType, Text contentId) {
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_mylist_share_clicked");
}

// Despite the name, the full set of content values is sent along with the program's id and name,
// unlike in logAccountMylistProgramClicked, which takes nothing.
void AnalyticAccountEvents::logAccountMylistRelatedProgramClicked(Text programId, Text programName,
                                                                  Text contentName, Text contentType,
                                                                  Text contentId) {
    logAccountContentEvent({.programId = programId,
                            .programName = programName,
                            .contentName = contentName,
                            .contentType = contentType,
                            .contentId = contentId},
                           "account_mylist_related_program_clicked");
}

// The play events start with contentType and take no program id, whereas the click events start
// with programId. A call cannot be turned from one kind into the other by changing the method name
// alone.
void AnalyticAccountEvents::logAccountHistoryContentPlay(Text contentType, Text contentId, Text contentName,
                                                         Text programName, Text genre, Text portraitImage,
                                                         Text landscapeImage, Text duration,
                                                         Text videoDuration) {
    // The nine values share one type, and duration and videoDuration are easily confused; the
    // field names show which is which.
    logContentPlayEvent({.contentType = contentType,
                         .contentId = contentId,
                         .contentName = contentName,
                         .programName = programName,
                         .genre = genre,
                         .portraitImage = portraitImage,
                         .landscapeImage = landscapeImage,
                         .duration = duration,
                         .videoDuration = videoDuration},
                        "account_history_content_play");
}

// Shares its parameter order and its helper with the history's play event, so the list that
// playback began from is known by the event name only.
void AnalyticAccountEvents::logAccountContinueWatchingContentPlay(Text contentType, Text contentId,
                                                                  Text contentName, Text programName,
                                                                  Text genre, Text portraitImage,
                                                                  Text landscapeImage, Text duration,
                                                                  Text videoDuration) {
    logContentPlayEvent({.contentType = contentType,
                         .contentId = contentId,
                         .contentName = contentName,
                         .programName = programName,
                         .genre = genre,
                         .portraitImage = portraitImage,
                         .landscapeImage = landscapeImage,
                         .duration = duration,
                         .videoDuration = videoDuration},
                        "account_continue_watching_content_play");
}

// The third play event with the same nine values; a new value has to be added to the struct and to
// all three methods.
void AnalyticAccountEvents::logAccountMylistContentPlay(Text contentType, Text contentId, Text contentName,
                                                        Text programName, Text genre, Text portraitImage,
                                                        Text landscapeImage, Text duration,
                                                        Text videoDuration) {
    logContentPlayEvent({.contentType = contentType,
                         .contentId = contentId,
                         .contentName = contentName,
                         .programName = programName,
                         .genre = genre,
                         .portraitImage = portraitImage,
                         .landscapeImage = landscapeImage,
                         .duration = duration,
                         .videoDuration = videoDuration},
                        "account_mylist_content_play");
}

// Takes the same nine values as the play events but goes through logContentRemoveEvent, so the
// parameters of removals can be changed without touching playback.
void AnalyticAccountEvents::logAccountContinueWatchingRemoveContinueWatchingClicked(
    Text contentType, Text contentId, Text contentName, Text programName, Text genre, Text portraitImage,
    Text landscapeImage, Text duration, Text videoDuration) {
    logContentRemoveEvent({.contentType = contentType,
                           .contentId = contentId,
                           .contentName = contentName,
                           .programName = programName,
                           .genre = genre,
                           .portraitImage = portraitImage,
                           .landscapeImage = landscapeImage,
                           .duration = duration,
                           .videoDuration = videoDuration},
                          "account_continue_watching_remove_continue_watching_clicked");
}

// The counterpart for this list, with the same helper as the removal above; the event only
// reports, and nothing is removed from a list here.
void AnalyticAccountEvents::logAccountMylistRemoveMylistClicked(Text contentType, Text contentId,
                                                                Text contentName, Text programName,
                                                                Text genre, Text portraitImage,
                                                                Text landscapeImage, Text duration,
                                                                Text videoDuration) {
    logContentRemoveEvent({.contentType = contentType,
                           .contentId = contentId,
                           .contentName = contentName,
                           .programName = programName,
                           .genre = genre,
                           .portraitImage = portraitImage,
                           .landscapeImage = landscapeImage,
                           .duration = duration,
                           .videoDuration = videoDuration},
                          "account_mylist_remove_mylist_clicked");
}

// The empty list means that this method adds no user and no time, unlike the events that list
// "users_id" and "date_time" themselves.
void AnalyticAccountEvents::logSignoutClicked() {
    send("signout_clicked", {});
}

void AnalyticAccountEvents::logScanQrcodeClicked() {
    send("scan_qrcode_clicked", {});
}

// The helper takes the value first, then its key and the event name last: a scanned "abc" is sent
// as "qr_code" in "scan_qrcode". Swapping the two literals would still compile.
void AnalyticAccountEvents::logScanQrcode(Text scannedText) {
    logSingleValueEvent(scannedText, "qr_code", "scan_qrcode");
}

// The status is passed on as given; no set of permitted values is checked here.
void AnalyticAccountEvents::logAccountScanQrcode(Text status) {
    sendWithUser("account_scan_qrcode", {{"status", status}});
}

// The identifier goes out under one key at most. With user id "7", the identifier "0123" adds
// "phone" with "0123", while "abc" leaves "user_id" as the sole parameter.
void AnalyticAccountEvents::logLogin(Text identifier, Text userId) {
    AnalyticParameters parameters{{"user_id", userId}};
    switch (userIdentifierKind(identifier)) {
    case UserIdentifierKind::email:
        parameters.emplace_back("email", identifier);
        break;
    case UserIdentifierKind::phone:
        parameters.emplace_back("phone", identifier);
        break;
    // Listing this kind instead of writing a default lets a compiler warn here when a new kind is
    // not handled.
    case UserIdentifierKind::other:
        break;
    }
    send("login", parameters);
}

void AnalyticAccountEvents::logRegistrationInitiation(Text identifier,
                                                      const std::vector<std::string>& interests,
                                                      Text userId) {
    std::string joined;
    for (std::size_t i = 0; i < interests.size(); ++i) {
        // The comma goes before every interest but the first: "a" and "b" give "a,b". An empty
        // vector gives an empty text, and "interest" is still sent.
        joined += (i == 0 ? "" : ",") + interests[i];
    }
    AnalyticParameters parameters{{"user_id", userId}, {"interest", joined}};
    switch (userIdentifierKind(identifier)) {
    case UserIdentifierKind::email:
        // The identifier and "by" are added together, so the event has both or neither.
        parameters.insert(parameters.end(), {{"email", identifier}, {"by", "email"}});
        break;
    case UserIdentifierKind::phone:
        parameters.insert(parameters.end(), {{"phone", identifier}, {"by", "phone"}});
        break;
    case UserIdentifierKind::other:
        break;
    }
    send("registration_initiation", parameters);
}

// All seven values are sent, whether or not they changed or are empty, as no earlier profile is
// compared. The key for birthDate is "bod".
void AnalyticAccountEvents::logEditProfile(Text userId, Text email, Text phone, Text gender, Text city,
                                           Text birthDate, Text userName) {
    send("edit_profile", {{"user_id", userId},
                          {"email", email},
                          {"phone", phone},
                          {"gender", gender},
                          {"city", city},
                          {"bod", birthDate},
                          {"username", userName}});
}

// The user comes from usersId() under "users_id" here, whereas login, registration and profile
// events send the caller's userId as "user_id".
void AnalyticAccountEvents::logAccountContactUsForm(Text message) {
    send("account_contact_us_form",
         {{"date_time", dateTime()}, {"message", message}, {"users_id", usersId()}});
}

} // namespace orvo
