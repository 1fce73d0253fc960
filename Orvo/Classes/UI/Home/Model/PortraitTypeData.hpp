#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// One card of a portrait, square or square-mini lineup, whichever content kind it came from.
// Missing values are empty texts, 0 and false.
struct PortraitTypeData {
    std::int64_t id = 0;
    std::string portraitImage;
    std::string permalink;
    std::string type;
    std::string landscapeImage;
    std::string summary;
    std::string title;
    std::string label;
    bool premium = false;
    std::string expired_in;
    bool mandatoryLogin = false;
    std::string clusterName;

    bool operator==(const PortraitTypeData&) const = default;
};

} // namespace orvo
