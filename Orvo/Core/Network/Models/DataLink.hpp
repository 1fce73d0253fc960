#pragma once

#include "Core/Network/Models/ConvivaParams.hpp"
#include "Core/Network/Models/GenreProgramDetailModel.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// The stream link of one content item: the playable address and what is reported around it.
// Holds the fields the video-quality reports read so far; every field may be absent.
struct DataLink {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> tvId;
    std::optional<std::string> channelName;
    std::optional<std::int64_t> programId;
    std::optional<std::string> title;
    std::optional<std::string> contentName;
    std::optional<std::string> contentType;
    std::optional<std::string> url;
    std::optional<std::int64_t> duration;
    std::optional<std::vector<GenreProgramDetailModel>> genre;
    std::optional<std::vector<ConvivaParams>> convivaParams;
    std::optional<std::string> clusterName;

    bool operator==(const DataLink&) const = default;
};

} // namespace orvo
