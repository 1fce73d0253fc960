#pragma once

#include "Core/Network/Models/GenreProgramDetailModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One programme. Holds the fields the video-quality reports and the rate screen read so far.
struct ItemProgramDetailModel {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::int64_t> programTypeId;
    std::optional<std::string> programTypeName;
    std::optional<std::vector<GenreProgramDetailModel>> genre;

    bool operator==(const ItemProgramDetailModel&) const = default;
};

} // namespace orvo
