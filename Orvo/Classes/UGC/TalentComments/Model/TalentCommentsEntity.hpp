/*
 * Describes the answer for users' comments and its JSON keys, from the outer blocks to a single
 * comment. Apart from the page block, parts may be absent, so the presenter checks each level
 * before reading it. It accepts an answer by its status, takes the rows from data and the page
 * numbers from meta.
 */
#pragma once

#include "Core/Network/Models/Pagination.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// One user's comment on a short video; every field may be missing.
struct Comment {
    // Absent stays distinct from 0, so test the optional before using the number.
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> userID;
    // Milliseconds since 1970-01-01.
    std::optional<std::int64_t> createdAt;
    std::optional<std::string> nickname;
    std::optional<std::string> role;
    std::optional<std::string> thumbnail;
    std::optional<std::string> message;
    std::optional<std::string> videoURL;

    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("id", &Comment::id), kits::json::key("user_id", &Comment::userID),
        kits::json::key("created_at", &Comment::createdAt), kits::json::key("nickname", &Comment::nickname),
        kits::json::key("role", &Comment::role), kits::json::key("thumbnail", &Comment::thumbnail),
        kits::json::key("message", &Comment::message), kits::json::key("video_url", &Comment::videoURL));

    bool operator==(const Comment&) const = default;
};

// Mirrors the object around the list in the JSON. The presenter treats a missing list like an
// empty one.
struct TalentCommentsEntityModel {
    std::optional<std::vector<Comment>> comments;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("comments", &TalentCommentsEntityModel::comments));

    bool operator==(const TalentCommentsEntityModel&) const = default;
};

// A present meta block must carry its page block.
struct MetaTalentCommentsModel {
    // Its total feeds the comment count and its totalPage goes to the page cursor. The presenter
    // reads either one as 0 when absent.
    Pagination pagination;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaTalentCommentsModel::pagination));

    bool operator==(const MetaTalentCommentsModel&) const = default;
};

// The answer of the user-comment list and of posting a comment.
struct TalentCommentsEntity {
    std::optional<TalentCommentsEntityModel> data;
    std::optional<MetaTalentCommentsModel> meta;
    // The presenter accepts an answer only if this is present with code 200. A missing status
    // counts as a failure with an empty message.
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &TalentCommentsEntity::data),
                        kits::json::key("meta", &TalentCommentsEntity::meta),
                        kits::json::key("status", &TalentCommentsEntity::status));

    bool operator==(const TalentCommentsEntity&) const = default;
};

} // namespace orvo
