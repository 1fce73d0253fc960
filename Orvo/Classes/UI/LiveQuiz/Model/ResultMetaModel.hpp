#pragma once

#include "kits/json/Key.hpp"

#include <optional>
#include <string>
#include <tuple>

namespace orvo {

// The meta block of the quiz link and result answers.
struct ResultMetaModel {
    std::optional<std::string> imagePath;
    std::optional<std::string> videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("image_path", &ResultMetaModel::imagePath),
                        kits::json::key("video_path", &ResultMetaModel::videoPath));

    bool operator==(const ResultMetaModel&) const = default;
};

} // namespace orvo
