#pragma once

#include "Core/Network/Models/Pagination.hpp"
#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of a programme's bookmarks; both parts may be missing.
struct MetaMyListByProgram {
    std::optional<Pagination> pagination;
    std::optional<std::string> imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaMyListByProgram::pagination),
                        kits::json::key("image_path", &MetaMyListByProgram::imagePath));

    bool operator==(const MetaMyListByProgram&) const = default;
};

} // namespace orvo
