#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One genre of the service's list; its picture is a path below the meta image path.
struct ItemModel {
    std::int64_t id = 0;
    std::string name;
    std::optional<std::string> image;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &ItemModel::id), kits::json::key("name", &ItemModel::name),
                        kits::json::key("image", &ItemModel::image));

    bool operator==(const ItemModel&) const = default;
};

} // namespace orvo
