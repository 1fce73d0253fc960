#pragma once

#include "Core/Network/Models/VideoTalentEntityModel.hpp"

#include <string>

namespace orvo {

// What the measurement SDK is told of a video the feed shows: its category, id and name, and the
// attribute text "ZAP,VOD," + ten values. "N/A" stands for what the video does not give (all of it
// without a video).
struct VideoLoadReport {
    std::string category;
    std::string videoID;
    std::string videoName;
    std::string attributes;

    static VideoLoadReport make(const VideoTalentEntityModel* video);
    // Prints the attributes and hands everything to the measurement SDK.
    void send() const;
};

} // namespace orvo
