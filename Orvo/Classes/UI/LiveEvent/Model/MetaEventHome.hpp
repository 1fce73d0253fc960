#pragma once

#include "Classes/UI/LiveEvent/Model/PaginationEventHome.hpp"
#include "kits/json/Key.hpp"

#include <string>
#include <tuple>

namespace orvo {

// The meta block of a live-event list: a picture's address is `imagePath`, the wanted width in
// decimal, then the item's picture path.
struct MetaEventHome {
    PaginationEventHome pagination;
    std::string imagePath;
    std::string videoPath;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("pagination", &MetaEventHome::pagination),
                        kits::json::key("image_path", &MetaEventHome::imagePath),
                        kits::json::key("video_path", &MetaEventHome::videoPath));

    bool operator==(const MetaEventHome&) const = default;
};

} // namespace orvo
