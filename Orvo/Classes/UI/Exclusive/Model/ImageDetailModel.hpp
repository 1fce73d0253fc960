#pragma once

#include <string>

namespace orvo {

// One slide of an exclusive row: a photo, or the landscape picture of a video.
struct ImageDetailModel {
    std::string pathImage;
    double height = 0;
    bool isVideo = false;

    bool operator==(const ImageDetailModel&) const = default;
};

} // namespace orvo
