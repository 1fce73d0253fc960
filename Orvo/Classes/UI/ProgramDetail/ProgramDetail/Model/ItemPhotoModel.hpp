#pragma once

#include "kits/json/Key.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// One photo of a programme, as far as its page reads it: the Photos tab only asks whether any exist.
struct ItemPhotoModel {
    std::optional<std::int64_t> id;
    std::optional<std::string> title;
    std::optional<std::string> image;

    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("id", &ItemPhotoModel::id),
                                                     kits::json::key("title", &ItemPhotoModel::title),
                                                     kits::json::key("image", &ItemPhotoModel::image));

    bool operator==(const ItemPhotoModel&) const = default;
};

} // namespace orvo
