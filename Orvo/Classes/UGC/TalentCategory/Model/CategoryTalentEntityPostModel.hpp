/*
 * Describes the record returned when an upload is registered, together with its JSON keys.
 * CategoryTalentPostEntity wraps it and gives out its id once the answer is accepted.
 */
#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <string>
#include <tuple>

namespace orvo {

// The video record the service creates for an upload; `id` names it in the upload's metadata.
// Every key is required.
struct CategoryTalentEntityPostModel {
    // This is the value acceptedVideoId returns. It is separate from videoID below, and swapping
    // the two would send the upload out under the wrong number.
    std::int64_t id = 0;
    std::int64_t videoID = 0;
    std::string thumbnail;
    std::string contestantName;
    std::int64_t contestantID = 0;
    std::string videoTitle;
    // Kept as text, so it must be parsed before any arithmetic.
    std::string views;
    std::int64_t competitionID = 0;
    std::int64_t categoryID = 0;

    // The strings are the service's spelling and must stay as they are when a member is renamed.
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &CategoryTalentEntityPostModel::id),
                        kits::json::key("video_id", &CategoryTalentEntityPostModel::videoID),
                        kits::json::key("thumbnail", &CategoryTalentEntityPostModel::thumbnail),
                        kits::json::key("contestant_name", &CategoryTalentEntityPostModel::contestantName),
                        kits::json::key("contestant_id", &CategoryTalentEntityPostModel::contestantID),
                        kits::json::key("video_title", &CategoryTalentEntityPostModel::videoTitle),
                        kits::json::key("views", &CategoryTalentEntityPostModel::views),
                        kits::json::key("competition_id", &CategoryTalentEntityPostModel::competitionID),
                        kits::json::key("category_id", &CategoryTalentEntityPostModel::categoryID));

    bool operator==(const CategoryTalentEntityPostModel&) const = default;
};

} // namespace orvo
