#pragma once

#include "Classes/UI/ProgramStory/Model/StoryProgramItemModel.hpp"
#include "Core/Network/Models/MetaStoryModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <tuple>
#include <vector>

namespace orvo {

// One programme's stories, in answer order, with the base paths of their pictures and videos.
struct StoryProgramModel {
    std::optional<std::vector<StoryProgramItemModel>> data;
    std::optional<MetaStoryModel> meta;
    StatusModel status;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &StoryProgramModel::data),
                                                     kits::json::key("meta", &StoryProgramModel::meta),
                                                     kits::json::key("status", &StoryProgramModel::status));

    bool operator==(const StoryProgramModel&) const = default;
};

} // namespace orvo
