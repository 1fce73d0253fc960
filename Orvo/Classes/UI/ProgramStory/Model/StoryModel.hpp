#pragma once

#include "Classes/UI/ProgramStory/Model/StoryItemModel.hpp"
#include "Core/Network/Models/MetaStoryModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// The programmes a story player pages through, with the base path of their pictures.
struct StoryModel {
    std::optional<std::vector<StoryItemModel>> data;
    std::optional<MetaStoryModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &StoryModel::data),
                                                     kits::json::key("meta", &StoryModel::meta),
                                                     kits::json::key("status", &StoryModel::status));

    bool operator==(const StoryModel&) const = default;
};

} // namespace orvo
