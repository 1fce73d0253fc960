/*
 * Declares the account events as a base class to be built into a larger analytics class, with one
 * public method for each event. The sending itself lies in AnalyticEventBuilders, which is
 * inherited virtually, so a class that joins this one with other bases deriving from it in the
 * same way holds a single builders object. The methods return nothing, so callers get no result of
 * the sending.
 */
#pragma once

#include "Analytics/AnalyticEventBuilders.hpp"

#include <string>
#include <vector>

namespace orvo {

// The account section's and personal lists' events, and the sign-in and registration milestones.
class AnalyticAccountEvents : public virtual AnalyticEventBuilders {
public:
    // Menu, list and navigation events: "users_id" and "date_time" only.
    void logAccountClicked();
    // Reports the click on the menu entry; a completed sign-in is reported separately by logLogin.
    void logAccountSigninClicked();
    void logAccountEditProfileClicked();
    void logAccountScanQrcodeClicked();
    void logAccountHistoryClicked();
    void logAccountMylistClicked();
    void logAccountContinueWatchingClicked();
    void logAccountTncClicked();
    void logAccountPrivacyPolicyClicked();
    void logAccountContactUsClicked();
    // Not to be exchanged with logSignoutClicked below, which has another event name and no
    // parameters.
    void logAccountSignoutClicked();
    void logAccountHistoryBackClicked();
    void logAccountContinueWatchingBackClicked();
    void logAccountMylistBackClicked();
    void logAccountTncBackClicked();
    void logAccountPrivacyPolicyBackClicked();
    void logAccountContactUsBackClicked();
    void logAccountEditProfileBackClicked();
    // Opening the filter and choosing an order in it are separate events, so one use of the filter
    // can call two of these methods.
    void logAccountHistoryFilterClicked();
    void logAccountHistoryFilterAscClicked();
    void logAccountHistoryFilterLatestPostClicked();
    void logAccountMylistFilterClicked();
    void logAccountMylistFilterAscClicked();
    void logAccountMylistFilterLatestPostClicked();
    // Takes no program, so use logAccountMylistRelatedProgramClicked where the program clicked is
    // a related one and its values are at hand.
    void logAccountMylistProgramClicked();
    void logAccountMylistRelatedShowmoreClicked();
    void logAccountMylistRelatedScrollHorizontal();

    // Content events of the personal lists.
    void logAccountHistoryClearHistoryClicked(Text programId, Text programName, Text contentId,
                                              Text contentName);
    // The content name is sent as it comes; the other four values as "N/A" when empty.
    void logAccountHistoryContentClicked(Text programId, Text programName, Text contentName, Text contentType,
                                         Text contentId);
    // The content id comes before the content type here, unlike in the method above; as both are
    // Text, the compiler does not notice an exchange.
    void logAccountHistoryAddMylistClicked(Text programId, Text programName, Text contentName, Text contentId,
                                           Text contentType);
    // From here to logAccountMylistRelatedProgramClicked the parameter order is the same: program
    // id and name, then content name, type and id.
    void logAccountHistoryShareClicked(Text programId, Text programName, Text contentName, Text contentType,
                                       Text contentId);
    void logAccountContinueWatchingContentClicked(Text programId, Text programName, Text contentName,
                                                  Text contentType, Text contentId);
    void logAccountContinueWatchingShareClicked(Text programId, Text programName, Text contentName,
                                                Text contentType, Text contentId);
    void logAccountMylistContentClicked(Text programId, Text programName, Text contentName, Text contentType,
                                        Text contentId);
    void logAccountMylistShareClicked(Text programId, Text programName, Text contentName, Text contentType,
                                      Text contentId);
    void logAccountMylistRelatedProgramClicked(Text programId, Text programName, Text contentName,
                                               Text contentType, Text contentId);
    // The play and removal events have an order of their own: content type, id and name come
    // first, then the program name, and no program id is taken.
    void logAccountHistoryContentPlay(Text contentType, Text contentId, Text contentName, Text programName,
                                      Text genre, Text portraitImage, Text landscapeImage, Text duration,
                                      Text videoDuration);
    void logAccountContinueWatchingContentPlay(Text contentType, Text contentId, Text contentName,
                                               Text programName, Text genre, Text portraitImage,
                                               Text landscapeImage, Text duration, Text videoDuration);
    void logAccountMylistContentPlay(Text contentType, Text contentId, Text contentName, Text programName,
                                     Text genre, Text portraitImage, Text landscapeImage, Text duration,
                                     Text videoDuration);
    // Call this for the user's removal of an entry; it reports the click and does not change the
    // list.
    void logAccountContinueWatchingRemoveContinueWatchingClicked(Text contentType, Text contentId,
                                                                 Text contentName, Text programName,
                                                                 Text genre, Text portraitImage,
                                                                 Text landscapeImage, Text duration,
                                                                 Text videoDuration);
    void logAccountMylistRemoveMylistClicked(Text contentType, Text contentId, Text contentName,
                                             Text programName, Text genre, Text portraitImage,
                                             Text landscapeImage, Text duration, Text videoDuration);

    // Sign-in, registration, profile, QR-code and contact events.
    void logScanQrcode(Text scannedText);
    // Carries a status and not the scanned text, which logScanQrcode sends as an event of its own.
    void logAccountScanQrcode(Text status);
    // "user_id", then "email" when the identifier is an e-mail address, else "phone" when it is a
    // non-empty run of decimal digits, else nothing more.
    void logLogin(Text identifier, Text userId);
    // As logLogin, with "interest" (the interests joined by ",") and "by" ("email" or "phone").
    void logRegistrationInitiation(Text identifier, const std::vector<std::string>& interests, Text userId);
    // Seven values of one type follow each other, so check the order at the call: email before
    // phone, and the user name last.
    void logEditProfile(Text userId, Text email, Text phone, Text gender, Text city, Text birthDate,
                        Text userName);
    // The message is the one argument; the user and the time are added by the method.
    void logAccountContactUsForm(Text message);

    // The account menu's own events, sent without parameters: "signout_clicked" and
    // "scan_qrcode_clicked".
    void logSignoutClicked();
    void logScanQrcodeClicked();

protected:
    // Protected, so the class can only be made as part of a derived one. As the base is virtual,
    // the most derived class constructs AnalyticEventBuilders.
    AnalyticAccountEvents() = default;
    // Protected as well, so outside code cannot delete an object through a pointer to this class.
    ~AnalyticAccountEvents() = default;
};

} // namespace orvo
