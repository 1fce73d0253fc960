/*
 * Checks the request built for each listed ApiConstant target against its expected method, URL and
 * body, and the message reported when a base address cannot be formed. Four functions build the
 * tables, grouped by account, content, short-video and news-count targets. Each parameterised test
 * passes one table to checkEach, and the instantiation repeats it for every stored-credentials
 * state. The refusal test stands apart, because it asks the target for its message directly and
 * sends nothing.
 */
#include "Core/Network/ApiConstant.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// The news-count targets use a host of their own instead of one of the shared bases, so its
// address and the key query are spelled out here and joined in newsCountCases.
const std::string newsCount = "https://news-count.orvo.example/news";
const std::string newsKey = "aprops=Nr3UtC0nIk5AfD4aJv1XdH4cRf2TzL4b";

using A = ApiConstant;

// Arguments are positional and mostly plain strings, so two swapped ones would still compile;
// distinct sample values make such a swap show up in the expected body. The text "+62 811" is
// expected as %2B62%20811, because a bare plus in a query is commonly read as a space. The verify
// target takes a second value, "nick", that must not appear in its body. The name register_ ends
// in an underscore because register is a reserved word in C++.
std::vector<ExpectedRequest> accountCases() {
    // The editUserProfile rows fix which fields are left out. An empty string drops its key, so a
    // profile with only a full name sends just fullname, and one with nothing set still sends the
    // object {} and not an empty body. The phone code depends on the phone number: "62" is passed
    // in the row without a number, yet phone_code is absent there. Phone number and otp travel as
    // JSON strings, which is why "0812345" and "0123" keep their leading zeros; as numbers they
    // would lose them.
    return {
        expect<A>("logout", A::logout{"dev-1", "ios"}, "POST " + V1 + "/logout",
                  R"({"device_id":"dev-1","platform":"ios"})", L),
        expect<A>(
            "login", A::login{"ana@example.com", "s3cret", "dev-1", "ios"}, "POST " + V3 + "/login",
            R"({"username":"ana@example.com","password":"s3cret","device_id":"dev-1","platform":"ios"})", T),
        expect<A>("checkEmailPhone", A::checkEmailPhone{"+62 811"},
                  "GET " + V3 + "/user/exist?username=%2B62%20811", noBody, T),
        expect<A>("verify sends only the password", A::verify{"pw", "nick"}, "POST " + V2 + "/verify",
                  R"({"password":"pw"})", L),
        expect<A>(
            "tokenNews", A::tokenNews{"host-tok"}, "POST " + NA + "/token",
            R"({"merchantName":"Orvo+","hostToken":"host-tok","platform":"ios","device_id":"{device}"})",
            none),
        expect<A>("resendVerifyEmail", A::resendVerifyEmail{"ana@example.com"},
                  "POST " + V1 + "/resend-verify-email", R"({"emailphone":"ana@example.com"})", T),
        expect<A>("otp", A::otp{"0811", "register"}, "POST " + V3 + "/otp",
                  R"({"username":"0811","type":"register"})", T),
        expect<A>("verifyOtp", A::verifyOtp{"0811", "1234"}, "POST " + V3 + "/verify-otp",
                  R"({"username":"0811","otp":"1234"})", T),
        expect<A>("register", A::register_{"1234", "0811", "pw", "Ana Lee", "1990-02-03", "F", "dev-1", "62"},
                  "POST " + V3 + "/register",
                  R"({"otp":"1234","username":"0811","password":"pw","fullname":"Ana Lee","dob":"1990-02-03",
                   "gender":"F","device_id":"dev-1","phone_code":"62"})",
                  T),
        expect<A>("interest", A::interest{{3, 5, 8}}, "POST " + V2 + "/interest", R"({"interest":[3,5,8]})",
                  L),
        expect<A>("forgotPassword", A::forgotPassword{"0811", "newpw", "1234", "62"},
                  "POST " + V3 + "/forgot-password",
                  R"({"username":"0811","new_password":"newpw","otp":"1234","phone_code":"62"})", T),
        expect<A>("changePassword", A::changePassword{"1234", "pw1", "pw1"},
                  "POST " + V2 + "/change-password", R"({"otp":"1234","password":"pw1","repassword":"pw1"})",
                  L),
        expect<A>("editUserProfile, every field set",
                  A::editUserProfile{"nick", "Ana Lee", "1990-02-03", "F", "81234", "ana@example.com", "5678",
                                     "62"},
                  "POST " + V3 + "/user",
                  R"({"nickname":"nick","fullname":"Ana Lee","dob":"1990-02-03","gender":"F",
                   "phone_number":"81234","phone_code":"62","email":"ana@example.com","otp":"5678"})",
                  L),
        expect<A>("editUserProfile, no phone number and no otp",
                  A::editUserProfile{"", "Ana Lee", "", "", "", "", "", "62"}, "POST " + V3 + "/user",
                  R"({"fullname":"Ana Lee"})", L),
        expect<A>("editUserProfile keeps the leading zeros typed",
                  A::editUserProfile{"", "", "", "", "0812345", "", "0123", "62"}, "POST " + V3 + "/user",
                  R"({"phone_number":"0812345","phone_code":"62","otp":"0123"})", L),
        expect<A>("editUserProfile, nothing set", A::editUserProfile{}, "POST " + V3 + "/user", "{}", L),
        expect<A>("checkUserExist", A::checkUserExist{"0811"}, "POST " + V3 + "/user/exist",
                  R"({"username":"0811"})", L),
        expect<A>("countryCode", A::countryCode{}, "GET " + V1 + "/country_code", noBody, T),
        expect<A>("visitor", A::visitor{}, "GET " + V1 + "/visitor?platform=ios&device_id={device}", noBody,
                  none),
        expect<A>("userProfile", A::userProfile{}, "GET " + V3 + "/user", noBody, L),
        expect<A>("checkingProfile", A::checkingProfile{}, "GET " + V2 + "/user/complete", noBody, T),
    };
}

// Paging arguments come as page, then length, but the expected queries list their names
// alphabetically: listMissedEvent{3, 10} gives length=10&page=3 after appierid. In
// getEpisodeList{7, 2, 1, 10} the order is program, season, page, length, so the 2 must end up in
// season and the 1 in page. Fixed query texts are encoded as well, as in "non on air" with %20 and
// the commas of the genre infos with %2C.
std::vector<ExpectedRequest> contentCases() {
    // The flag of agreementLiveChat chooses the last path segment, sign for true and status for
    // false, and both are GET requests. The stickyTracker row is the one here with a full address
    // in place of a shared base. Its eleven arguments do not follow the order of the body: the
    // sixth, "banner", becomes type and the seventh, "close", becomes clicked_type inside
    // event-value, while device, user and content ids move to the outer object.
    return {
        expect<A>("agreementLiveChat, sign", A::agreementLiveChat{true},
                  "GET " + V1 + "/agreement/live-chat/sign", noBody, T),
        expect<A>("agreementLiveChat, status", A::agreementLiveChat{false},
                  "GET " + V1 + "/agreement/live-chat/status", noBody, T),
        expect<A>("stickyMessage joins its path with a slash", A::stickyMessage{5},
                  "GET " + V1 + "/sticky-message/5", noBody, T),
        expect<A>("stickyTracker",
                  A::stickyTracker{"click", "sticky", "sp-1", "ch-2", "tv", "banner", "close", "ios", "dev-1",
                                   "u-9", "c-7"},
                  "POST https://tracking-probe.orvo.example/probes/event.php",
                  R"({"event-type":"click","event-name":"sticky","device-id":"dev-1","user-id":"u-9",
                   "content-id":"c-7","event-value":{"sponsor_id:":"sp-1","channel_id":"ch-2",
                   "channel_type":"tv","clicked_type":"close","type":"banner","platform":"ios"}})",
                  none),
        expect<A>("getTvLink", A::getTvLink{12}, "GET " + V1 + "/live-event/12/url", noBody, T),
        expect<A>("listLiveEvent", A::listLiveEvent{1, 10},
                  "GET " + V1 + "/now-playing-event?appierid={device}&length=10&page=1&type=non%20on%20air",
                  noBody, T),
        expect<A>("listUpcomingEvent", A::listUpcomingEvent{2, 10},
                  "GET " + V1 + "/upcoming-event?appierid={device}&length=10&page=2", noBody, T),
        expect<A>("listMissedEvent", A::listMissedEvent{3, 10},
                  "GET " + V1 + "/past-event?appierid={device}&length=10&page=3", noBody, T),
        expect<A>("linkMissedEvent", A::linkMissedEvent{44}, "GET " + V2 + "/missed-event/44/url", noBody, T),
        expect<A>("getEpisode", A::getEpisode{101}, "GET " + V1 + "/episode/101?appierid={device}", noBody,
                  T),
        expect<A>("getEpisodeList", A::getEpisodeList{7, 2, 1, 10},
                  "GET " + V1 + "/program/7/episode?length=10&page=1&season=2", noBody, T),
        expect<A>("getEpisodeLink", A::getEpisodeLink{101},
                  "GET " + V1 + "/episode/101/url?appierid={device}", noBody, T),
        expect<A>("getExtras", A::getExtras{202}, "GET " + V1 + "/extra/202?appierid={device}", noBody, T),
        expect<A>("getExtrasList", A::getExtrasList{7, 1, 10},
                  "GET " + V1 + "/program/7/extra?length=10&page=1", noBody, T),
        expect<A>("getExtrasLink", A::getExtrasLink{202}, "GET " + V1 + "/extra/202/url?appierid={device}",
                  noBody, T),
        expect<A>("getClip", A::getClip{303}, "GET " + V1 + "/clip/303?appierid={device}", noBody, T),
        expect<A>("getClipList", A::getClipList{7, 1, 10}, "GET " + V1 + "/program/7/clip?length=10&page=1",
                  noBody, T),
        expect<A>("getClipLink", A::getClipLink{303}, "GET " + V1 + "/clip/303/url?appierid={device}", noBody,
                  T),
        expect<A>("getPhoto", A::getPhoto{5, 1, 10}, "GET " + V1 + "/program/5/photo?length=10&page=1",
                  noBody, T),
        expect<A>("programDetail", A::programDetail{7}, "GET " + V1 + "/program/7/detail", noBody, T),
        expect<A>("getRate", A::getRate{7, "program"}, "GET " + V1 + "/like?id=7&type=program", noBody, T),
        expect<A>("rate", A::rate{7, "program", "LIKE"}, "POST " + V1 + "/like",
                  R"({"id":7,"type":"program","status":"LIKE"})", T),
        expect<A>("adsDuration", A::adsDuration{}, "GET " + V1 + "/get-ads-duration", noBody, T),
        expect<A>("genre", A::genre{}, "GET " + V1 + "/genre?infos=id%2Cname%2Cimage&status=active", noBody,
                  T),
        expect<A>("listAllContentLiveEventV3", A::listAllContentLiveEventV3{}, "GET " + V3 + "/live-event",
                  noBody, T),
    };
}

// Several targets differ only in a small part of the path or query, so the rows keep them apart.
// UGCHomeVideo and UCGHomeCompetitionDetail take the same values but go to detail-videos and
// videos. UGCMyVideo and UGCMyVideoNew share a path, and only the first adds competition_id.
// Follow and unfollow both name the user as follow_to, leaving the path alone to tell them apart.
std::vector<ExpectedRequest> shortVideoCases() {
    // The same kind of text is treated differently by where it goes: the search "dance & song"
    // becomes dance%20%26%20song in the query, while the comment "Nice & fun" stays unescaped in
    // JSON. UGCPostComment{88, 3, ...} takes the video first and the competition second, and both
    // are sent as numbers. UGCUploadStatus uses a different base from its neighbours, which also
    // matters for its refusal message below. UGCMyTaskChecker is a POST with no body at all,
    // unlike the empty profile edit, which sends {}.
    return {
        expect<A>("UGCHome", A::UGCHome{1, 10}, "GET " + SV + "/home?length=10&page=1", noBody, T),
        expect<A>("UGCHomeVideo", A::UGCHomeVideo{3, 4, 1, 10},
                  "GET " + SV + "/home/3/detail-videos/4?length=10&page=1", noBody, T),
        expect<A>("UGCHomeCompetition", A::UGCHomeCompetition{3, 1, 10},
                  "GET " + SV + "/home/3?length=10&page=1", noBody, T),
        expect<A>("UCGHomeCompetitionDetail", A::UCGHomeCompetitionDetail{3, 4, 1, 10},
                  "GET " + SV + "/home/3/videos/4?length=10&page=1", noBody, T),
        expect<A>("UGCUserFollow", A::UGCUserFollow{77}, "POST " + SV + "/user/follow", R"({"follow_to":77})",
                  LT),
        expect<A>("UGCUserUnFollow", A::UGCUserUnFollow{77}, "POST " + SV + "/user/unfollow",
                  R"({"follow_to":77})", LT),
        expect<A>("UGCUserViews", A::UGCUserViews{88}, "POST " + SV + "/competition/views",
                  R"({"video_id":88})", T),
        expect<A>("UGCUserLikes", A::UGCUserLikes{88, "like"}, "POST " + SV + "/competition/likes",
                  R"({"video_id":88,"type":"like"})", LT),
        expect<A>("UGCUserComment", A::UGCUserComment{88, 1, 10},
                  "GET " + SC + "/comments/all-comments?filter_by=all&length=10&page=1&video_id=88", noBody,
                  T),
        expect<A>("UGCPostComment", A::UGCPostComment{88, 3, "Nice & fun"},
                  "POST " + SC + "/comments/all-comments",
                  R"({"video_id":88,"message":"Nice & fun","competition_id":3})", L),
        expect<A>("UGCUserVideo", A::UGCUserVideo{77, 1, 10},
                  "GET " + SV + "/user/user-videos?length=10&page=1&user_id=77", noBody, T),
        expect<A>("UGCJudgeComment", A::UGCJudgeComment{88, 1, 10},
                  "GET " + SC + "/comments/judge?length=10&page=1&video_id=88", noBody, T),
        expect<A>("UGCCompetitionPost", A::UGCCompetitionPost{3, "My dance"},
                  "POST " + SV + "/competition/upload_data",
                  R"({"competition_id":3,"video_title":"My dance"})", L),
        expect<A>("UGCVideo", A::UGCVideo{3, 1, 10}, "GET " + SV + "/competition/3/videos?length=10&page=1",
                  noBody, T),
        expect<A>("UGCMyVideo", A::UGCMyVideo{3, 1, 10},
                  "GET " + SV + "/user/my-videos?competition_id=3&length=10&page=1", noBody, T),
        expect<A>("UGCSearchVideo", A::UGCSearchVideo{"dance & song", 1, 10},
                  "GET " + SV + "/search/videos?length=10&page=1&q=dance%20%26%20song", noBody, T),
        expect<A>("UGCCompetitionDetail", A::UGCCompetitionDetail{3}, "GET " + SV + "/competition/detail/3",
                  noBody, T),
        expect<A>("UGCCompetitionLeader", A::UGCCompetitionLeader{3},
                  "GET " + SV + "/competition/leaderboard?competition_id=3", noBody, T),
        expect<A>("UGCSearchUser", A::UGCSearchUser{"ana", 1, 10},
                  "GET " + SV + "/search/users?length=10&page=1&q=ana", noBody, T),
        expect<A>("UGCMyVideoNew", A::UGCMyVideoNew{1, 10}, "GET " + SV + "/user/my-videos?length=10&page=1",
                  noBody, T),
        expect<A>("UGCMyCompetitionNew", A::UGCMyCompetitionNew{1, 10},
                  "GET " + SV + "/user/my-competitions?length=10&page=1", noBody, T),
        expect<A>("UGCMyTaskNew", A::UGCMyTaskNew{1, 10}, "GET " + SV + "/user/my-task?length=10&page=1",
                  noBody, T),
        expect<A>("UGCUserProfile", A::UGCUserProfile{77}, "GET " + SV + "/user/user-profile?user_id=77",
                  noBody, T),
        expect<A>("UGCUserCompetition", A::UGCUserCompetition{77, 1, 10},
                  "GET " + SV + "/user/user-competitions?length=10&page=1&user_id=77", noBody, T),
        expect<A>("UGCUserFollowers", A::UGCUserFollowers{77, 1, 10},
                  "GET " + SV + "/user/user-followers?length=10&page=1&user_id=77", noBody, T),
        expect<A>("UGCUserFollowings", A::UGCUserFollowings{77, 1, 10},
                  "GET " + SV + "/user/user-following?length=10&page=1&user_id=77", noBody, T),
        expect<A>("UGCJoinCompetition", A::UGCJoinCompetition{3},
                  "POST " + SV + "/competition/join-competition", R"({"competition_id":3})", L),
        expect<A>("UGCUploadStatus, over HTTPS", A::UGCUploadStatus{88}, "GET " + US + "/upload_status?id=88",
                  noBody, T),
        expect<A>("UGCPlayVideo", A::UGCPlayVideo{88},
                  "GET " + SV + "/play?appierid={device}&platform=ios&video_id=88", noBody, T),
        expect<A>("UGCPinnedVideo", A::UGCPinnedVideo{3}, "GET " + SV + "/competition/3/videos-pin", noBody,
                  T),
        expect<A>("UGCCompetitionList", A::UGCCompetitionList{},
                  "GET " + SV + "/competition/competition_upload", noBody, T),
        expect<A>("UGCCompetitionNow", A::UGCCompetitionNow{}, "GET " + SV + "/competition/now-competition",
                  noBody, T),
        expect<A>("UGCCompetitionSoon", A::UGCCompetitionSoon{},
                  "GET " + SV + "/competition/soon-competition", noBody, T),
        expect<A>("UGCCompetitionExpired", A::UGCCompetitionExpired{},
                  "GET " + SV + "/competition/expired-competition", noBody, T),
        expect<A>("UGCUserMyProfile", A::UGCUserMyProfile{}, "GET " + SV + "/user/my-profile", noBody, T),
        expect<A>("UGCMyTaskChecker: no body, no query", A::UGCMyTaskChecker{},
                  "POST " + SV + "/user/my-task-checker", noBody, T),
    };
}

// Both rows are POST requests that carry the key in the query and their data in the JSON body. The
// tag "#bola" can therefore keep its hash sign, which in a URL would begin the fragment and never
// reach the server. The visitor id is sent as a string and the news id as a number.
std::vector<ExpectedRequest> newsCountCases() {
    return {
        expect<A>("countTag", A::countTag{"#bola"}, "POST " + newsCount + "/tags/count?" + newsKey,
                  R"({"tag":"#bola"})", T),
        expect<A>("countNews", A::countNews{"visitor-1", 555}, "POST " + newsCount + "/news/count?" + newsKey,
                  R"({"visitor_id":"visitor-1","news_id":555})", T),
    };
}

using ApiConstantTest = StoredCredentialsTest;

// The table is built again on every run of this body, so no parameter run can see changes left by
// another. Keeping one test per table means a failure already names the group of targets it
// belongs to.
TEST_P(ApiConstantTest, AccountCasesSendTheirRequests) {
    checkEach(accountCases());
}

TEST_P(ApiConstantTest, ContentCasesSendTheirRequests) {
    checkEach(contentCases());
}

TEST_P(ApiConstantTest, ShortVideoCasesSendTheirRequests) {
    checkEach(shortVideoCases());
}

TEST_P(ApiConstantTest, NewsCountCasesSendTheirRequests) {
    checkEach(newsCountCases());
}

// One instantiation covers the four TEST_P bodies above, so a further TEST_P in this suite runs
// for every credentials state without more setup. The refusal suite below uses the plain fixture
// and takes no parameter.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, ApiConstantTest, kEveryStoredCredentials,
                         StoredCredentialsName());

using ApiConstantRefusalTest = ServiceTestFixture;

// The two wordings differ only in their first letter, so the comparison has to respect case. The
// choice follows the base address and not the UGC prefix: UGCHome and UGCMyTaskChecker give the
// lower-case form, while UGCUploadStatus gives the capitalised one, as login and countNews do. A
// new short-video target should get a row here if its base differs from the others.
TEST_F(ApiConstantRefusalTest, ShortVideoCasesReportAnUnformedBaseInLowerCase) {
    const struct {
        const char* label;
        // Each row converts its own case type to ApiConstant, so targets of different kinds fit in
        // one array. The values inside do not matter for the message, which is why login and
        // countNews are left default-built.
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
        // The label is printed on failure, since the messages alone would not tell which of the
        // rows went wrong.
        EXPECT_EQ(c.target.invalidBaseMessage(), c.message) << c.label;
    }
}

} // namespace
} // namespace orvo::testing
