#include "Core/Network/ApiConstant.hpp"

#include "ServiceTestFixture.hpp"
#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

constexpr auto T = AuthorizationRule::token;
constexpr auto L = AuthorizationRule::loginNew;
constexpr auto LT = AuthorizationRule::loginNewOrToken;
constexpr auto none = AuthorizationRule::none;
const auto noBody = std::nullopt;

// The development flavour's bases.
const std::string V1 = "https://api.dev.orvo.example/api/v1";
const std::string V2 = "https://api.dev.orvo.example/api/v2";
const std::string V3 = "https://api.dev.orvo.example/api/v3";
const std::string SV = "https://api.dev.orvo.example/ugc-vote/api/v1";
const std::string SC = "https://api.dev.orvo.example/ugc-comment/api/v1";
const std::string NA = "https://api.dev.orvo.example/news/api/v1";
const std::string US = "https://upload.dev.orvo.example/v1";
const std::string newsCount = "https://news-count.orvo.example/news";
const std::string newsKey = "apikey=Lm8RqT3wZk6NvB1xPc9HdY4sFg2JeA7u";

using A = ApiConstant;

std::vector<ExpectedRequest> accountCases() {
    return {
        expect("logout", A::logout{"dev-1", "ios"}, "POST " + V1 + "/logout",
               R"({"device_id":"dev-1","platform":"ios"})", L),
        expect("login", A::login{"ana@example.com", "s3cret", "dev-1", "ios"}, "POST " + V3 + "/login",
               R"({"username":"ana@example.com","password":"s3cret","device_id":"dev-1","platform":"ios"})", T),
        expect("checkEmailPhone", A::checkEmailPhone{"+62 811"}, "GET " + V3 + "/user/exist?username=%2B62%20811",
               noBody, T),
        expect("verify sends only the password", A::verify{"pw", "nick"}, "POST " + V2 + "/verify",
               R"({"password":"pw"})", L),
        expect("tokenNews", A::tokenNews{"host-tok"}, "POST " + NA + "/token",
               R"({"merchantName":"Orvo+","hostToken":"host-tok","platform":"ios","device_id":"{device}"})", none),
        expect("resendVerifyEmail", A::resendVerifyEmail{"ana@example.com"}, "POST " + V1 + "/resend-verify-email",
               R"({"emailphone":"ana@example.com"})", T),
        expect("otp", A::otp{"0811", "register"}, "POST " + V3 + "/otp", R"({"username":"0811","type":"register"})",
               T),
        expect("verifyOtp", A::verifyOtp{"0811", "1234"}, "POST " + V3 + "/verify-otp",
               R"({"username":"0811","otp":"1234"})", T),
        expect("register", A::register_{"1234", "0811", "pw", "Ana Lee", "1990-02-03", "F", "dev-1", "62"},
               "POST " + V3 + "/register",
               R"({"otp":"1234","username":"0811","password":"pw","fullname":"Ana Lee","dob":"1990-02-03",
                   "gender":"F","device_id":"dev-1","phone_code":"62"})",
               T),
        expect("interest", A::interest{{3, 5, 8}}, "POST " + V2 + "/interest", R"({"interest":[3,5,8]})", L),
        expect("forgotPassword", A::forgotPassword{"0811", "newpw", "1234", "62"}, "POST " + V3 + "/forgot-password",
               R"({"username":"0811","new_password":"newpw","otp":"1234","phone_code":"62"})", T),
        expect("changePassword", A::changePassword{"1234", "pw1", "pw1"}, "POST " + V2 + "/change-password",
               R"({"otp":"1234","password":"pw1","repassword":"pw1"})", L),
        expect("editUserProfile, every field set",
               A::editUserProfile{"nick", "Ana Lee", "1990-02-03", "F", 81234, "ana@example.com", 5678, 62},
               "POST " + V3 + "/user",
               R"({"nickname":"nick","fullname":"Ana Lee","dob":"1990-02-03","gender":"F",
                   "phone_number":"81234","phone_code":"62","email":"ana@example.com","otp":"5678"})",
               L),
        expect("editUserProfile, phone number and otp 0", A::editUserProfile{"", "Ana Lee", "", "", 0, "", 0, 62},
               "POST " + V3 + "/user", R"({"fullname":"Ana Lee"})", L),
        expect("editUserProfile, nothing set", A::editUserProfile{}, "POST " + V3 + "/user", "{}", L),
        expect("checkUserExist", A::checkUserExist{"0811"}, "POST " + V3 + "/user/exist", R"({"username":"0811"})",
               L),
        expect("countryCode", A::countryCode{}, "GET " + V1 + "/country_code", noBody, T),
        expect("visitor", A::visitor{}, "GET " + V1 + "/visitor?platform=ios&device_id={device}", noBody, none),
        expect("userProfile", A::userProfile{}, "GET " + V3 + "/user", noBody, L),
        expect("checkingProfile", A::checkingProfile{}, "GET " + V2 + "/user/complete", noBody, T),
    };
}

std::vector<ExpectedRequest> contentCases() {
    return {
        expect("agreementLiveChat, sign", A::agreementLiveChat{true}, "GET " + V1 + "/agreement/live-chat/sign",
               noBody, T),
        expect("agreementLiveChat, status", A::agreementLiveChat{false},
               "GET " + V1 + "/agreement/live-chat/status", noBody, T),
        expect("stickyMessage joins its path with a slash", A::stickyMessage{5}, "GET " + V1 + "/sticky-message/5",
               noBody, T),
        expect("stickyTracker",
               A::stickyTracker{"click", "sticky", "sp-1", "ch-2", "tv", "banner", "close", "ios", "dev-1", "u-9",
                                "c-7"},
               "POST https://tracking-probe.orvo.example/probes/event.php",
               R"({"event-type":"click","event-name":"sticky","device-id":"dev-1","user-id":"u-9",
                   "content-id":"c-7","event-value":{"sponsor_id:":"sp-1","channel_id":"ch-2",
                   "channel_type":"tv","clicked_type":"close","type":"banner","platform":"ios"}})",
               none),
        expect("getTvLink", A::getTvLink{12}, "GET " + V1 + "/live-event/12/url", noBody, T),
        expect("listLiveEvent", A::listLiveEvent{1, 10},
               "GET " + V1 + "/now-playing-event?appierid={device}&length=10&page=1&type=non%20on%20air", noBody, T),
        expect("listUpcomingEvent", A::listUpcomingEvent{2, 10},
               "GET " + V1 + "/upcoming-event?appierid={device}&length=10&page=2", noBody, T),
        expect("listMissedEvent", A::listMissedEvent{3, 10},
               "GET " + V1 + "/past-event?appierid={device}&length=10&page=3", noBody, T),
        expect("linkMissedEvent", A::linkMissedEvent{44}, "GET " + V2 + "/missed-event/44/url", noBody, T),
        expect("getEpisode", A::getEpisode{101}, "GET " + V1 + "/episode/101?appierid={device}", noBody, T),
        expect("getEpisodeList", A::getEpisodeList{7, 2, 1, 10},
               "GET " + V1 + "/program/7/episode?length=10&page=1&season=2", noBody, T),
        expect("getEpisodeLink", A::getEpisodeLink{101}, "GET " + V1 + "/episode/101/url?appierid={device}", noBody,
               T),
        expect("getExtras", A::getExtras{202}, "GET " + V1 + "/extra/202?appierid={device}", noBody, T),
        expect("getExtrasList", A::getExtrasList{7, 1, 10}, "GET " + V1 + "/program/7/extra?length=10&page=1",
               noBody, T),
        expect("getExtrasLink", A::getExtrasLink{202}, "GET " + V1 + "/extra/202/url?appierid={device}", noBody, T),
        expect("getClip", A::getClip{303}, "GET " + V1 + "/clip/303?appierid={device}", noBody, T),
        expect("getClipList", A::getClipList{7, 1, 10}, "GET " + V1 + "/program/7/clip?length=10&page=1", noBody,
               T),
        expect("getClipLink", A::getClipLink{303}, "GET " + V1 + "/clip/303/url?appierid={device}", noBody, T),
        expect("getPhoto", A::getPhoto{5, 1, 10}, "GET " + V1 + "/program/5/photo?length=10&page=1", noBody, T),
        expect("programDetail", A::programDetail{7}, "GET " + V1 + "/program/7/detail", noBody, T),
        expect("getRate", A::getRate{7, "program"}, "GET " + V1 + "/like?id=7&type=program", noBody, T),
        expect("rate", A::rate{7, "program", "LIKE"}, "POST " + V1 + "/like",
               R"({"id":7,"type":"program","status":"LIKE"})", T),
        expect("adsDuration", A::adsDuration{}, "GET " + V1 + "/get-ads-duration", noBody, T),
        expect("genre", A::genre{}, "GET " + V1 + "/genre?infos=id%2Cname%2Cimage&status=active", noBody, T),
        expect("listAllContentLiveEventV3", A::listAllContentLiveEventV3{}, "GET " + V3 + "/live-event", noBody, T),
    };
}

std::vector<ExpectedRequest> shortVideoCases() {
    return {
        expect("UGCHome", A::UGCHome{1, 10}, "GET " + SV + "/home?length=10&page=1", noBody, T),
        expect("UGCHomeVideo", A::UGCHomeVideo{3, 4, 1, 10}, "GET " + SV + "/home/3/detail-videos/4?length=10&page=1",
               noBody, T),
        expect("UGCHomeCompetition", A::UGCHomeCompetition{3, 1, 10}, "GET " + SV + "/home/3?length=10&page=1",
               noBody, T),
        expect("UCGHomeCompetitionDetail", A::UCGHomeCompetitionDetail{3, 4, 1, 10},
               "GET " + SV + "/home/3/videos/4?length=10&page=1", noBody, T),
        expect("UGCUserFollow", A::UGCUserFollow{77}, "POST " + SV + "/user/follow", R"({"follow_to":77})", LT),
        expect("UGCUserUnFollow", A::UGCUserUnFollow{77}, "POST " + SV + "/user/unfollow", R"({"follow_to":77})",
               LT),
        expect("UGCUserViews", A::UGCUserViews{88}, "POST " + SV + "/competition/views", R"({"video_id":88})", T),
        expect("UGCUserLikes", A::UGCUserLikes{88, "like"}, "POST " + SV + "/competition/likes",
               R"({"video_id":88,"type":"like"})", LT),
        expect("UGCUserComment", A::UGCUserComment{88, 1, 10},
               "GET " + SC + "/comments/all-comments?filter_by=all&length=10&page=1&video_id=88", noBody, T),
        expect("UGCPostComment", A::UGCPostComment{88, 3, "Nice & fun"}, "POST " + SC + "/comments/all-comments",
               R"({"video_id":88,"message":"Nice & fun","competition_id":3})", L),
        expect("UGCUserVideo", A::UGCUserVideo{77, 1, 10},
               "GET " + SV + "/user/user-videos?length=10&page=1&user_id=77", noBody, T),
        expect("UGCJudgeComment", A::UGCJudgeComment{88, 1, 10},
               "GET " + SC + "/comments/judge?length=10&page=1&video_id=88", noBody, T),
        expect("UGCCompetitionPost", A::UGCCompetitionPost{3, "My dance"}, "POST " + SV + "/competition/upload_data",
               R"({"competition_id":3,"video_title":"My dance"})", L),
        expect("UGCVideo", A::UGCVideo{3, 1, 10}, "GET " + SV + "/competition/3/videos?length=10&page=1", noBody, T),
        expect("UGCMyVideo", A::UGCMyVideo{3, 1, 10},
               "GET " + SV + "/user/my-videos?competition_id=3&length=10&page=1", noBody, T),
        expect("UGCSearchVideo", A::UGCSearchVideo{"dance & song", 1, 10},
               "GET " + SV + "/search/videos?length=10&page=1&q=dance%20%26%20song", noBody, T),
        expect("UGCCompetitionDetail", A::UGCCompetitionDetail{3}, "GET " + SV + "/competition/detail/3", noBody, T),
        expect("UGCCompetitionLeader", A::UGCCompetitionLeader{3},
               "GET " + SV + "/competition/leaderboard?competition_id=3", noBody, T),
        expect("UGCSearchUser", A::UGCSearchUser{"ana", 1, 10}, "GET " + SV + "/search/users?length=10&page=1&q=ana",
               noBody, T),
        expect("UGCMyVideoNew", A::UGCMyVideoNew{1, 10}, "GET " + SV + "/user/my-videos?length=10&page=1", noBody,
               T),
        expect("UGCMyCompetitionNew", A::UGCMyCompetitionNew{1, 10},
               "GET " + SV + "/user/my-competitions?length=10&page=1", noBody, T),
        expect("UGCMyTaskNew", A::UGCMyTaskNew{1, 10}, "GET " + SV + "/user/my-task?length=10&page=1", noBody, T),
        expect("UGCUserProfile", A::UGCUserProfile{77}, "GET " + SV + "/user/user-profile?user_id=77", noBody, T),
        expect("UGCUserCompetition", A::UGCUserCompetition{77, 1, 10},
               "GET " + SV + "/user/user-competitions?length=10&page=1&user_id=77", noBody, T),
        expect("UGCUserFollowers", A::UGCUserFollowers{77, 1, 10},
               "GET " + SV + "/user/user-followers?length=10&page=1&user_id=77", noBody, T),
        expect("UGCUserFollowings", A::UGCUserFollowings{77, 1, 10},
               "GET " + SV + "/user/user-following?length=10&page=1&user_id=77", noBody, T),
        expect("UGCJoinCompetition", A::UGCJoinCompetition{3}, "POST " + SV + "/competition/join-competition",
               R"({"competition_id":3})", L),
        expect("UGCUploadStatus, over HTTPS", A::UGCUploadStatus{88}, "GET " + US + "/upload_status?id=88", noBody,
               T),
        expect("UGCPlayVideo", A::UGCPlayVideo{88}, "GET " + SV + "/play?appierid={device}&platform=ios&video_id=88",
               noBody, T),
        expect("UGCPinnedVideo", A::UGCPinnedVideo{3}, "GET " + SV + "/competition/3/videos-pin", noBody, T),
        expect("UGCCompetitionList", A::UGCCompetitionList{}, "GET " + SV + "/competition/competition_upload",
               noBody, T),
        expect("UGCCompetitionNow", A::UGCCompetitionNow{}, "GET " + SV + "/competition/now-competition", noBody, T),
        expect("UGCCompetitionSoon", A::UGCCompetitionSoon{}, "GET " + SV + "/competition/soon-competition", noBody,
               T),
        expect("UGCCompetitionExpired", A::UGCCompetitionExpired{}, "GET " + SV + "/competition/expired-competition",
               noBody, T),
        expect("UGCUserMyProfile", A::UGCUserMyProfile{}, "GET " + SV + "/user/my-profile", noBody, T),
        expect("UGCMyTaskChecker: no body, no query", A::UGCMyTaskChecker{}, "POST " + SV + "/user/my-task-checker",
               noBody, T),
    };
}

std::vector<ExpectedRequest> newsCountCases() {
    return {
        expect("countTag", A::countTag{"#bola"}, "POST " + newsCount + "/tags/count?" + newsKey, R"({"tag":"#bola"})",
               T),
        expect("countNews", A::countNews{"visitor-1", 555}, "POST " + newsCount + "/news/count?" + newsKey,
               R"({"visitor_id":"visitor-1","news_id":555})", T),
    };
}

class ApiConstantTest : public ServiceTestFixture, public ::testing::WithParamInterface<StoredCredentials> {};

TEST_P(ApiConstantTest, AccountCasesSendTheirRequests) {
    storeCredentials(GetParam());
    for (const auto& expected : accountCases()) {
        checkRequest(demo(), expected, GetParam());
    }
}

TEST_P(ApiConstantTest, ContentCasesSendTheirRequests) {
    storeCredentials(GetParam());
    for (const auto& expected : contentCases()) {
        checkRequest(demo(), expected, GetParam());
    }
}

TEST_P(ApiConstantTest, ShortVideoCasesSendTheirRequests) {
    storeCredentials(GetParam());
    for (const auto& expected : shortVideoCases()) {
        checkRequest(demo(), expected, GetParam());
    }
}

TEST_P(ApiConstantTest, NewsCountCasesSendTheirRequests) {
    storeCredentials(GetParam());
    for (const auto& expected : newsCountCases()) {
        checkRequest(demo(), expected, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, ApiConstantTest,
                         ::testing::Values(StoredCredentials::none, StoredCredentials::token,
                                           StoredCredentials::loginNew, StoredCredentials::both),
                         [](const auto& info) { return credentialsName(info.param); });

using ApiConstantRefusalTest = ServiceTestFixture;

TEST_F(ApiConstantRefusalTest, ShortVideoCasesReportAnUnformedBaseInLowerCase) {
    const struct {
        const char* label;
        ApiConstant target;
        const char* message;
    } cases[] = {
        {"UGCHome", A::UGCHome{1, 10}, "server in problem"},
        {"UGCMyTaskChecker", A::UGCMyTaskChecker{}, "server in problem"},
        {"UGCUploadStatus is not on the short-video base", A::UGCUploadStatus{1}, "Server in problem"},
        {"login", A::login{}, "Server in problem"},
        {"countNews", A::countNews{}, "Server in problem"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.target.invalidBaseMessage(), c.message) << c.label;
    }
}

} // namespace
} // namespace orvo::testing
