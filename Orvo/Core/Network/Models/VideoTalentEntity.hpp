/*
 * Defines three answers of one shape, a data block with meta and status beside it, all optional.
 * They differ in whether data is a list or a single video, and in the meta type. The videos
 * themselves decode through VideoTalentEntityModel, whose own required keys apply to each entry.
 */
#pragma once

#include "Core/Network/Models/MetaVideoTalentModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The answer that carries a page of short videos (also the follow and unfollow answers).
struct VideoTalentEntity {
    // Nullopt means the block was absent and an empty vector means a page with no videos. An entry
    // that does not decode fails the answer; it is not skipped.
    std::optional<std::vector<VideoTalentEntityModel>> data;
    std::optional<MetaVideoTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &VideoTalentEntity::data),
                                                     kits::json::key("meta", &VideoTalentEntity::meta),
                                                     kits::json::key("status", &VideoTalentEntity::status));

    bool operator==(const VideoTalentEntity&) const = default;
};

// The answer that carries one short video.
struct VideoTalentEntityObject {
    // A single object and not a list of one, so this type and VideoTalentEntity cannot stand in
    // for each other when decoding.
    std::optional<VideoTalentEntityModel> data;
    std::optional<MetaVideoTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &VideoTalentEntityObject::data),
                        kits::json::key("meta", &VideoTalentEntityObject::meta),
                        kits::json::key("status", &VideoTalentEntityObject::status));

    bool operator==(const VideoTalentEntityObject&) const = default;
};

// The answer that carries a competition's pinned videos.
struct PinnedVideoTalentEntity {
    std::optional<std::vector<VideoTalentEntityModel>> data;
    // This list has its own meta type, unlike the two answers above, which is why it needs a
    // separate struct.
    std::optional<MetaPinnedVideoTalentModel> meta;
    std::optional<StatusModel> status;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &PinnedVideoTalentEntity::data),
                        kits::json::key("meta", &PinnedVideoTalentEntity::meta),
                        kits::json::key("status", &PinnedVideoTalentEntity::status));

    // Lists compare entry by entry in order, so the same videos in another order are unequal.
    bool operator==(const PinnedVideoTalentEntity&) const = default;
};

} // namespace orvo
