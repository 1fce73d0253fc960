#pragma once

#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The meta block of a programme's detail: the base of its picture addresses, required.
struct MetaProgramDetailModel {
    std::string imagePath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &MetaProgramDetailModel::imagePath));

    bool operator==(const MetaProgramDetailModel&) const = default;
};

} // namespace orvo
