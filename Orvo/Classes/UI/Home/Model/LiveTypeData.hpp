#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// One card of a live-TV lineup: a programme of the guide, a live event or one of the viewer's
// continue-watching items. The start travels as a day ("yyyy-MM-dd") and a time ("HH:mm") in the
// service's zone. Missing values are empty texts, 0 and false.
struct LiveTypeData {
    bool isLive = false;
    std::int64_t countdown = 0;
    std::string todayDate;
    std::int64_t id = 0;
    std::string portraitImage;
    std::string permalink;
    std::string type;
    std::string landscapeImage;
    std::string summary;
    std::string title;
    std::string start;
    std::string clusterName;
    bool isContinueWatching = false;
    std::int64_t duration = 0;
    std::int64_t lastDuration = 0;

    bool operator==(const LiveTypeData&) const = default;
};

} // namespace orvo
