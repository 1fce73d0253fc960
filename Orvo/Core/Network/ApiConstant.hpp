/*
 * Turns a request with typed arguments into an ApiEndpoint. Each case is a plain aggregate whose
 * own endpoint() picks the base address, path, authorization rule and parameters from its fields.
 * The converting constructor stores one case in the variant `value`, and ApiConstant::endpoint()
 * visits that variant to reach the case's function. Nothing is cached, so the endpoint is worked
 * out again on each call. A new case needs its struct, an entry in `Case` and a definition of its
 * endpoint() in one of the sources.
 */
#pragma once

#include "Core/Network/ApiEndpoint.hpp"
#include "Core/Network/EndpointTarget.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvo {

// The request target most features share: sign-in and registration, profile editing, live events,
// episodes, extras, clips, photos, programme detail, ratings, the short-video service, news
// counters, sticky ads and a few catalogue lists. A call site sends one case:
//
//     provider.request(ApiConstant::getEpisode{42}, completion);
//
// The case types below are grouped by concern; `Case` lists all 80 in declaration order, the cases
// with arguments first. Their endpoints are in ApiConstantAccount.cpp, ApiConstantContent.cpp,
// ApiConstantShortVideo.cpp and ApiConstantNews.cpp.
struct ApiConstant : EndpointTarget<ApiConstant> {
    using Integer = std::int64_t;
    using Text = std::string;

    // Sign-in, registration and the user's profile.
    struct logout {
        Text deviceId, platform;
        ApiEndpoint endpoint() const;
    };
    // All four fields go in the body even when empty, unlike the fields of editUserProfile.
    struct login {
        Text username, password, deviceId, platform;
        ApiEndpoint endpoint() const;
    };
    // The value is sent under the key "username". checkUserExist sends the same key to the same
    // path, but as a POST and under another authorization rule.
    struct checkEmailPhone {
        Text emailPhone;
        ApiEndpoint endpoint() const;
    };
    // The nickname is carried but not sent.
    struct verify {
        Text password, nickname;
        ApiEndpoint endpoint() const;
    };
    // The address goes out under the key "emailphone".
    struct resendVerifyEmail {
        Text email;
        ApiEndpoint endpoint() const;
    };
    struct otp {
        Text username, type;
        ApiEndpoint endpoint() const;
    };
    struct verifyOtp {
        // Inside this struct `otp` means the field, which hides the case type of the same name.
        Text username, otp;
        ApiEndpoint endpoint() const;
    };
    // "register" is a keyword of the language.
    struct register_ {
        // The case is filled by position and all eight fields are text, so two swapped arguments
        // still compile. The one-time code comes first here but third in forgotPassword.
        Text otp, username, password, fullname, dob, gender, device_id, phoneCode;
        ApiEndpoint endpoint() const;
    };
    struct interest {
        // A data member may share its class's name only while the class declares no constructor,
        // so this struct has to stay a plain aggregate.
        std::vector<Integer> interest;
        ApiEndpoint endpoint() const;
    };
    struct forgotPassword {
        // The password is the new one and is sent as "new_password".
        Text username, password, otp, phoneCode;
        ApiEndpoint endpoint() const;
    };
    struct changePassword {
        // Both passwords are sent as given; endpoint() does not compare them.
        Text otp, password, repassword;
        ApiEndpoint endpoint() const;
    };
    // Sends only the fields that are set (non-empty). The phone number and the one-time code go as
    // the digits typed, leading zeros included; "phone_code" goes with the phone number.
    struct editUserProfile {
        // An empty value means "leave out", so this case cannot ask for a stored field to be
        // blanked.
        Text nickname, fullname, dob, gender;
        Text phoneNumber;
        Text email;
        Text otp;
        // Ignored while phoneNumber is empty. With a number set it is sent even if it is empty
        // itself.
        Text phoneCode;
        ApiEndpoint endpoint() const;
    };
    struct checkUserExist {
        Text username;
        ApiEndpoint endpoint() const;
    };

    // Live chat, sticky ads, live events and the programme catalogue.
    struct agreementLiveChat {
        // Picks the last part of the path: true asks for "sign", false for "status". A
        // default-built case therefore asks for the status.
        bool isSign = false;
        ApiEndpoint endpoint() const;
    };
    struct stickyMessage {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct stickyTracker {
        // Eleven texts filled by position, in an order that differs from the one they are sent in.
        // The event type and name and the device, user and content ids go at the top level of the
        // body; the other six are nested under "event-value".
        Text eventType, eventName, sponsorID, channelID, channelType, type, clickedType, platform, deviceID,
            userID, contentID;
        ApiEndpoint endpoint() const;
    };
    struct getTvLink {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct listLiveEvent {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct listUpcomingEvent {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct listMissedEvent {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct linkMissedEvent {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getEpisode {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getEpisodeList {
        // The programme goes in the path, the rest in the query: {12, 2, 1, 20} asks for
        // "/program/12/episode" with season 2, page 1 and length 20.
        Integer programID = 0, season = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct getEpisodeLink {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getExtras {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    // Listed by programme, while getExtras and getExtrasLink take the id of one extra. The three
    // clip cases are split the same way.
    struct getExtrasList {
        Integer programID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct getExtrasLink {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getClip {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getClipList {
        Integer programID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct getClipLink {
        Integer id = 0;
        ApiEndpoint endpoint() const;
    };
    struct getPhoto {
        // Photos are reached through their programme; this case has no id for a single photo.
        Integer programID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct programDetail {
        Integer programID = 0;
        ApiEndpoint endpoint() const;
    };
    // Reads from the path that `rate` posts to, with the same id and type.
    struct getRate {
        Integer id = 0;
        Text type;
        ApiEndpoint endpoint() const;
    };
    struct rate {
        Integer id = 0;
        // The status is text and is passed on unchecked, so the caller must supply a value the
        // server knows.
        Text type, status;
        ApiEndpoint endpoint() const;
    };

    // The short-video service.
    struct UGCHome {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    // Takes the same four arguments as UCGHomeCompetitionDetail and differs from it in one path
    // segment, "detail-videos" against "videos".
    struct UGCHomeVideo {
        Integer competitionID = 0, categoryID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCHomeCompetition {
        Integer competitionId = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UCGHomeCompetitionDetail {
        Integer competitionId = 0, categoryId = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserFollow {
        // The user to be followed, sent as "follow_to". No field says who follows.
        Integer userID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserUnFollow {
        Integer userID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserViews {
        Integer videoID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserLikes {
        Integer videoID = 0;
        Text type;
        ApiEndpoint endpoint() const;
    };
    // Reads from the path that UGCPostComment posts to.
    struct UGCUserComment {
        Integer videoID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCPostComment {
        // Two integers side by side: the video comes first, and a swap with the competition would
        // compile.
        Integer videoID = 0, competitionID = 0;
        Text message;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserVideo {
        Integer userID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCJudgeComment {
        Integer videoID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionPost {
        Integer competitionID = 0;
        // Sent under the key "video_title".
        Text description;
        ApiEndpoint endpoint() const;
    };
    // The competition is part of the path here, whereas UGCMyVideo sends it as a query item.
    struct UGCVideo {
        Integer competitionID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCMyVideo {
        Integer competitionID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCSearchVideo {
        Text query;
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionDetail {
        Integer competitionId = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionLeader {
        Integer competitionId = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCSearchUser {
        Text query;
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    // Asks the same path as UGCMyVideo but without a competition, so the query holds paging alone.
    struct UGCMyVideoNew {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCMyCompetitionNew {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCMyTaskNew {
        Integer page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserProfile {
        Integer userID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserCompetition {
        Integer userID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserFollowers {
        Integer userID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUserFollowings {
        Integer userID = 0, page = 0, length = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCJoinCompetition {
        Integer competitionID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCUploadStatus {
        // Sent as "id", not as "video_id" like in the other cases that take a video.
        Integer videoID = 0;
        ApiEndpoint endpoint() const;
    };
    struct UGCPlayVideo {
        Integer videoID = 0;
        ApiEndpoint endpoint() const;
    };

    // The news service and its counters.
    struct tokenNews {
        Text hostToken;
        ApiEndpoint endpoint() const;
    };
    struct countTag {
        Text tag;
        ApiEndpoint endpoint() const;
    };
    struct countNews {
        Text visitorId;
        // An integer, while the visitor's id beside it is text; both are sent in the types
        // declared here.
        Integer newsId = 0;
        ApiEndpoint endpoint() const;
    };

    struct UGCPinnedVideo {
        Integer competitionID = 0;
        ApiEndpoint endpoint() const;
    };

    // Cases without arguments.
    struct countryCode {
        ApiEndpoint endpoint() const;
    };
    struct adsDuration {
        ApiEndpoint endpoint() const;
    };
    // Has no fields, yet its address carries the device identifier, which is read when endpoint()
    // runs.
    struct visitor {
        ApiEndpoint endpoint() const;
    };
    struct userProfile {
        ApiEndpoint endpoint() const;
    };
    struct genre {
        ApiEndpoint endpoint() const;
    };
    struct checkingProfile {
        ApiEndpoint endpoint() const;
    };
    struct listAllContentLiveEventV3 {
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionList {
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionNow {
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionSoon {
        ApiEndpoint endpoint() const;
    };
    struct UGCCompetitionExpired {
        ApiEndpoint endpoint() const;
    };
    struct UGCUserMyProfile {
        ApiEndpoint endpoint() const;
    };
    // The one case without arguments that is sent as a POST.
    struct UGCMyTaskChecker {
        ApiEndpoint endpoint() const;
    };

    using Case = std::variant<
        agreementLiveChat, logout, login, checkEmailPhone, verify, tokenNews, resendVerifyEmail, otp,
        verifyOtp, register_, interest, forgotPassword, changePassword, editUserProfile, checkUserExist,
        stickyMessage, stickyTracker, getTvLink, listLiveEvent, listUpcomingEvent, listMissedEvent,
        linkMissedEvent, getEpisode, getEpisodeList, getEpisodeLink, getExtras, getExtrasList, getExtrasLink,
        getClip, getClipList, getClipLink, getPhoto, programDetail, getRate, rate, UGCHome, UGCHomeVideo,
        UGCHomeCompetition, UCGHomeCompetitionDetail, UGCUserFollow, UGCUserUnFollow, UGCUserViews,
        UGCUserLikes, UGCUserComment, UGCPostComment, UGCUserVideo, UGCJudgeComment, UGCCompetitionPost,
        UGCVideo, UGCMyVideo, UGCSearchVideo, UGCCompetitionDetail, UGCCompetitionLeader, UGCSearchUser,
        UGCMyVideoNew, UGCMyCompetitionNew, UGCMyTaskNew, UGCUserProfile, UGCUserCompetition,
        UGCUserFollowers, UGCUserFollowings, UGCJoinCompetition, UGCUploadStatus, UGCPlayVideo, countTag,
        countNews, UGCPinnedVideo, countryCode, adsDuration, visitor, userProfile, genre, checkingProfile,
        listAllContentLiveEventV3, UGCCompetitionList, UGCCompetitionNow, UGCCompetitionSoon,
        UGCCompetitionExpired, UGCUserMyProfile, UGCMyTaskChecker>;

    // Holds one case at a time. There is no default constructor, so a target starts out from a
    // case, a copy or a move.
    Case value;

    // Not explicit, so a call site can pass a bare case where an ApiConstant is expected. The case
    // is taken by value and moved on, which spares a temporary's strings a copy.
    template <CaseOf<Case> C> ApiConstant(C c) : value(std::move(c)) {}

    // Copying, moving and reading the case visit all 80 alternatives: that code is made once, in
    // ApiConstant.cpp, not in every source that sends a case.
    ApiConstant(const ApiConstant& other);
    // The source keeps the same case, but its strings and lists are left in a moved-from state, so
    // it should not be sent again.
    ApiConstant(ApiConstant&& other) noexcept;
    ApiConstant& operator=(const ApiConstant& other);
    ApiConstant& operator=(ApiConstant&& other) noexcept;
    // A declared destructor stops the compiler from adding move operations by itself. The two
    // moves above must stay declared, or moving a target would quietly copy it.
    ~ApiConstant();

    ApiEndpoint endpoint() const;
};

} // namespace orvo
