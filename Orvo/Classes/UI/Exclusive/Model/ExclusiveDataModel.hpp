#pragma once

#include "Classes/UI/Exclusive/Model/ImageDetailModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// One row of an exclusive tab page, built from an item of a page (ExclusiveRowBuilder). A video
// row travels on to the player detail page as its asset data.
struct ExclusiveDataModel {
    std::optional<std::string> icon;
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> programId;
    std::optional<std::string> programTitle;
    std::optional<std::string> desc;
    std::optional<std::string> link;
    std::optional<std::string> time;
    std::optional<std::string> linkVideo;
    std::optional<std::vector<ImageDetailModel>> listImage;
    std::optional<std::string> shareLink;
    std::optional<bool> isLandscape;
    std::optional<std::string> type;
    // The height of the slide area of a "photo" row, in points; 0 for other rows.
    double maxHeight = 0;
    std::optional<std::int64_t> duration;

    std::size_t slideCount() const { return listImage ? listImage->size() : 0; }

    bool operator==(const ExclusiveDataModel&) const = default;
};

} // namespace orvo
