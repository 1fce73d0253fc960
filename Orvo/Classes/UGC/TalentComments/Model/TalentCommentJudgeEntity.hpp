/*
 * Describes the answer of the judge-comment list, from the outer blocks down to a single reply,
 * with the JSON keys of each level. The presenter reads the same answer in two ways: as rows for
 * the judges' tab, and as a probe that asks only whether there are replies.
 */
#pragma once

#include "Core/Network/Models/Meta.hpp"
#include "Core/Network/Models/Status.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One judge's video reply; every field required.
struct CommentJudge {
    std::int64_t id = 0;
    std::int64_t videoID = 0;
    std::int64_t userID = 0;
    std::string nickname;
    // The judge's avatar. JudgeCommentCell loads it only if videoThumbnail forms a URL as well.
    std::string thumbnail;
    std::string videoURL;
    std::string videoThumbnail;
    // Shown as the comment's text.
    std::string videoTitle;
    // Milliseconds since 1970-01-01.
    std::int64_t createdAt = 0;

    using M = CommentJudge;
    // The pairs bind JSON names to members, so the order of the fields above can change without
    // touching the service's names.
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &M::id), kits::json::key("video_id", &M::videoID),
        kits::json::key("user_id", &M::userID), kits::json::key("nickname", &M::nickname),
        kits::json::key("thumbnail", &M::thumbnail), kits::json::key("video_url", &M::videoURL),
        kits::json::key("video_thumbnail", &M::videoThumbnail),
        kits::json::key("video_title", &M::videoTitle), kits::json::key("created_at", &M::createdAt));

    bool operator==(const CommentJudge&) const = default;
};

// Mirrors the object around the list in the JSON. An empty list is a valid answer, and the
// presenter then hides the judges' tab.
struct TalentCommentJudgeEntityModel {
    std::vector<CommentJudge> comments;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("comments", &TalentCommentJudgeEntityModel::comments));

    bool operator==(const TalentCommentJudgeEntityModel&) const = default;
};

// The answer of the judge-comment list: all three blocks required.
struct TalentCommentJudgeEntity {
    TalentCommentJudgeEntityModel data;
    Meta meta;
    // The presenter takes a decoded judge answer as a success without reading this code.
    Status status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &TalentCommentJudgeEntity::data),
                        kits::json::key("meta", &TalentCommentJudgeEntity::meta),
                        kits::json::key("status", &TalentCommentJudgeEntity::status));

    bool operator==(const TalentCommentJudgeEntity&) const = default;
};

} // namespace orvo
