#pragma once

#include "Core/Network/Models/AllStoryItemDetailModel.hpp"
#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo {

// A programme's story group in a story line-up answer. `isOpened` is the strip's watched flag and
// is never coded.
struct AllStoryItemModel {
    std::int64_t programId = 0;
    std::optional<std::string> programTitle;
    std::optional<std::string> programImage;
    std::optional<std::vector<AllStoryItemDetailModel>> story;
    bool isOpened = false;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("program_id", &AllStoryItemModel::programId),
                        kits::json::key("program_title", &AllStoryItemModel::programTitle),
                        kits::json::key("program_img", &AllStoryItemModel::programImage),
                        kits::json::key("story", &AllStoryItemModel::story));

    bool operator==(const AllStoryItemModel&) const = default;
};

} // namespace orvo
