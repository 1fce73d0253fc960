// The short-video service: home, competitions, videos, comments, follows, search and uploads.
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/AppierIdQuery.hpp"
#include "Core/Network/PagingParameters.hpp"

#include "Core/Network/Environment.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

#include <string>
#include <string_view>

namespace orvo {

namespace {

using enum AuthorizationRule;
using kits::http::Parameters;

// The short-video cases tell a base that does not form a URL in lower case.
constexpr const char* kShortVideoRefusal = "server in problem";

// Both prefixes sit on the same short-video base. They end without a slash, so each path given to
// vote() or comment() has to start with one.
constexpr std::string_view kVote = "/ugc-vote/api/v1";
constexpr std::string_view kComment = "/ugc-comment/api/v1";

// Returns a std::string so that callers can go on adding ids: vote("/home/") + "7" gives
// "/ugc-vote/api/v1/home/7". Both views are turned into strings first, since adding a string_view
// to a string is not available in every language version.
std::string vote(std::string_view path) {
    return std::string(kVote) + std::string(path);
}

// The same join for the comment paths. Using vote() for one of them would send it to the wrong
// prefix.
std::string comment(std::string_view path) {
    return std::string(kComment) + std::string(path);
}

// Paging with one more item ("user_id", "video_id", "competition_id").
Parameters pagingWith(std::string_view name, std::int64_t id, std::int64_t page, std::int64_t length) {
    // The id, page and length are all integers, so a swap would compile. pagingWith("user_id", 5,
    // 1, 20) means user 5, page 1, length 20.
    Parameters query = paging(page, length);
    query.emplace(std::string(name), id);
    return query;
}

// The helpers named get and post add the base and the refusal text in one place. A case that calls
// ApiEndpoint directly has to add both itself, as UGCMyTaskChecker does.
ApiEndpoint get(std::string path, AuthorizationRule authorization) {
    return ApiEndpoint::get(shortVideoApiBase(), std::move(path), authorization)
        .refusingWith(kShortVideoRefusal);
}

// The same with a query, which is taken by value so that callers can move theirs in.
ApiEndpoint get(std::string path, AuthorizationRule authorization, Parameters query) {
    return ApiEndpoint::get(shortVideoApiBase(), std::move(path), authorization, std::move(query))
        .refusingWith(kShortVideoRefusal);
}

// Has no form without a body, which is why UGCMyTaskChecker builds its endpoint directly.
ApiEndpoint post(std::string path, AuthorizationRule authorization, Parameters body) {
    return ApiEndpoint::post(shortVideoApiBase(), std::move(path), authorization, std::move(body))
        .refusingWith(kShortVideoRefusal);
}

} // namespace

ApiEndpoint ApiConstant::UGCHome::endpoint() const {
    return get(vote("/home"), token, paging(page, length));
}

// Competition 7 and category 3 give "/home/7/detail-videos/3" after the vote prefix.
ApiEndpoint ApiConstant::UGCHomeVideo::endpoint() const {
    return get(vote("/home/") + std::to_string(competitionID) + "/detail-videos/" +
                   std::to_string(categoryID),
               token, paging(page, length));
}

ApiEndpoint ApiConstant::UGCHomeCompetition::endpoint() const {
    return get(vote("/home/") + std::to_string(competitionId), token, paging(page, length));
}

// The same arguments as UGCHomeVideo, but 7 and 3 give "/home/7/videos/3" here.
ApiEndpoint ApiConstant::UCGHomeCompetitionDetail::endpoint() const {
    return get(vote("/home/") + std::to_string(competitionId) + "/videos/" + std::to_string(categoryId),
               token, paging(page, length));
}

// Follow and unfollow send the same body under the same rule, and the path alone tells them apart.
ApiEndpoint ApiConstant::UGCUserFollow::endpoint() const {
    return post(vote("/user/follow"), loginNewOrToken, Parameters{{"follow_to", userID}});
}

ApiEndpoint ApiConstant::UGCUserUnFollow::endpoint() const {
    return post(vote("/user/unfollow"), loginNewOrToken, Parameters{{"follow_to", userID}});
}

// Goes out under the token rule, while likes below use loginNewOrToken.
ApiEndpoint ApiConstant::UGCUserViews::endpoint() const {
    return post(vote("/competition/views"), token, Parameters{{"video_id", videoID}});
}

ApiEndpoint ApiConstant::UGCUserLikes::endpoint() const {
    return post(vote("/competition/likes"), loginNewOrToken,
                Parameters{{"video_id", videoID}, {"type", type}});
}

ApiEndpoint ApiConstant::UGCUserComment::endpoint() const {
    Parameters query = pagingWith("video_id", videoID, page, length);
    // Fixed to "all"; UGCJudgeComment sends no such item and has a path of its own.
    query.emplace("filter_by", "all");
    return get(comment("/comments/all-comments"), token, std::move(query));
}

// Shares its path with UGCUserComment but needs the loginNew rule, while reading goes by token.
ApiEndpoint ApiConstant::UGCPostComment::endpoint() const {
    return post(comment("/comments/all-comments"), loginNew,
                Parameters{{"video_id", videoID}, {"message", message}, {"competition_id", competitionID}});
}

ApiEndpoint ApiConstant::UGCUserVideo::endpoint() const {
    return get(vote("/user/user-videos"), token, pagingWith("user_id", userID, page, length));
}

ApiEndpoint ApiConstant::UGCJudgeComment::endpoint() const {
    return get(comment("/comments/judge"), token, pagingWith("video_id", videoID, page, length));
}

// Sends just the competition and the title, with no video data in this body.
ApiEndpoint ApiConstant::UGCCompetitionPost::endpoint() const {
    return post(vote("/competition/upload_data"), loginNew,
                Parameters{{"competition_id", competitionID}, {"video_title", description}});
}

// The competition sits in the middle of the path: 7 gives "/competition/7/videos" after the
// prefix.
ApiEndpoint ApiConstant::UGCVideo::endpoint() const {
    return get(vote("/competition/") + std::to_string(competitionID) + "/videos", token,
               paging(page, length));
}

// The competition is a query item here because the path belongs to the user. UGCMyVideoNew asks
// the same path without it.
ApiEndpoint ApiConstant::UGCMyVideo::endpoint() const {
    return get(vote("/user/my-videos"), token, pagingWith("competition_id", competitionID, page, length));
}

ApiEndpoint ApiConstant::UGCSearchVideo::endpoint() const {
    // Named `parameters` because `query` is the case's own field, the text searched for, which
    // goes out as "q".
    Parameters parameters = paging(page, length);
    parameters.emplace("q", query);
    return get(vote("/search/videos"), token, std::move(parameters));
}

ApiEndpoint ApiConstant::UGCCompetitionDetail::endpoint() const {
    return get(vote("/competition/detail/") + std::to_string(competitionId), token);
}

// The competition goes in the query, whereas UGCCompetitionDetail above puts it at the end of the
// path.
ApiEndpoint ApiConstant::UGCCompetitionLeader::endpoint() const {
    return get(vote("/competition/leaderboard"), token, Parameters{{"competition_id", competitionId}});
}

// Same query as UGCSearchVideo; the path decides whether users or videos are searched.
ApiEndpoint ApiConstant::UGCSearchUser::endpoint() const {
    Parameters parameters = paging(page, length);
    parameters.emplace("q", query);
    return get(vote("/search/users"), token, std::move(parameters));
}

ApiEndpoint ApiConstant::UGCMyVideoNew::endpoint() const {
    return get(vote("/user/my-videos"), token, paging(page, length));
}

ApiEndpoint ApiConstant::UGCMyCompetitionNew::endpoint() const {
    return get(vote("/user/my-competitions"), token, paging(page, length));
}

ApiEndpoint ApiConstant::UGCMyTaskNew::endpoint() const {
    return get(vote("/user/my-task"), token, paging(page, length));
}

// Needs the user's id, unlike UGCUserMyProfile, which asks another path and sends none.
ApiEndpoint ApiConstant::UGCUserProfile::endpoint() const {
    return get(vote("/user/user-profile"), token, Parameters{{"user_id", userID}});
}

ApiEndpoint ApiConstant::UGCUserCompetition::endpoint() const {
    return get(vote("/user/user-competitions"), token, pagingWith("user_id", userID, page, length));
}

ApiEndpoint ApiConstant::UGCUserFollowers::endpoint() const {
    return get(vote("/user/user-followers"), token, pagingWith("user_id", userID, page, length));
}

// The path ends in "user-following", without the plural of the case name.
ApiEndpoint ApiConstant::UGCUserFollowings::endpoint() const {
    return get(vote("/user/user-following"), token, pagingWith("user_id", userID, page, length));
}

// Uses the loginNew rule, like posting a comment or an entry, with no fallback to the token rule
// as in follow and like.
ApiEndpoint ApiConstant::UGCJoinCompetition::endpoint() const {
    return post(vote("/competition/join-competition"), loginNew,
                Parameters{{"competition_id", competitionID}});
}

// On the upload-status base, not the short-video one: it reports a base that does not form a URL
// like the other targets.
ApiEndpoint ApiConstant::UGCUploadStatus::endpoint() const {
    return ApiEndpoint::get(uploadStatusBase(), "/upload_status", token, Parameters{{"id", videoID}});
}

// withAppierId comes last and works on an endpoint that already has the short-video base, the
// refusal text and both query items.
ApiEndpoint ApiConstant::UGCPlayVideo::endpoint() const {
    return withAppierId(get(vote("/play"), token, Parameters{{"video_id", videoID}, {"platform", "ios"}}));
}

// Differs from UGCVideo by the ending "videos-pin" and by having no paging.
ApiEndpoint ApiConstant::UGCPinnedVideo::endpoint() const {
    return get(vote("/competition/") + std::to_string(competitionID) + "/videos-pin", token);
}

ApiEndpoint ApiConstant::UGCCompetitionList::endpoint() const {
    return get(vote("/competition/competition_upload"), token);
}

// The current, coming and expired competitions are three separate paths, not one path with a
// filter, and none of them is paged.
ApiEndpoint ApiConstant::UGCCompetitionNow::endpoint() const {
    return get(vote("/competition/now-competition"), token);
}

ApiEndpoint ApiConstant::UGCCompetitionSoon::endpoint() const {
    return get(vote("/competition/soon-competition"), token);
}

ApiEndpoint ApiConstant::UGCCompetitionExpired::endpoint() const {
    return get(vote("/competition/expired-competition"), token);
}

ApiEndpoint ApiConstant::UGCUserMyProfile::endpoint() const {
    return get(vote("/user/my-profile"), token);
}

// A POST with no body and no query.
ApiEndpoint ApiConstant::UGCMyTaskChecker::endpoint() const {
    return ApiEndpoint::post(shortVideoApiBase(), vote("/user/my-task-checker"), token)
        .refusingWith(kShortVideoRefusal);
}

} // namespace orvo
