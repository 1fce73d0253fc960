/*
 * Decodes what the service returns after a like or unlike. The outer entity tolerates a missing
 * data, meta or status block, while the record inside data is strict and needs all five of its
 * keys.
 */
#pragma once

#include "Core/Network/Models/MetaVideoTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One like or unlike as the service recorded it; the times are kept as received.
struct VideoLikeModel {
    std::int64_t videoID = 0;
    std::int64_t userID = 0;
    // "like" or "unlike".
    std::string type;
    // Since the time stays text, operator== compares spelling: one moment written in two formats
    // makes two unequal records.
    std::string createdAt;
    std::string updatedAt;

    using M = VideoLikeModel;
    // The member pointers tie each key to its field, so a renamed field changes nothing in the
    // JSON as long as the key text stays.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("video_id", &M::videoID), kits::json::key("user_id", &M::userID),
                        kits::json::key("type", &M::type), kits::json::key("created_at", &M::createdAt),
                        kits::json::key("updated_at", &M::updatedAt));

    bool operator==(const VideoLikeModel&) const = default;
};

// The answer of the like request.
struct VideoLikeEntity {
    // Test this before reading the like: an answer with only a status block decodes with data
    // empty.
    std::optional<VideoLikeModel> data;
    std::optional<MetaVideoTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VideoLikeEntity::data),
                                                     kits::json::key("meta", &VideoLikeEntity::meta),
                                                     kits::json::key("status", &VideoLikeEntity::status));

    bool operator==(const VideoLikeEntity&) const = default;
};

} // namespace orvo
