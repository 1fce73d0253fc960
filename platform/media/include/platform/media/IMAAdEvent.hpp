#pragma once

#include <optional>
#include <string>

namespace platform {

// The ad events the video-ads SDK reports to its manager's delegate.
enum class IMAAdEventType {
    AD_BREAK_READY,
    AD_BREAK_FETCH_ERROR,
    AD_BREAK_ENDED,
    AD_BREAK_STARTED,
    ALL_ADS_COMPLETED,
    CLICKED,
    COMPLETE,
    FIRST_QUARTILE,
    LOADED,
    MIDPOINT,
    PAUSE,
    RESUME,
    SKIPPED,
    STARTED,
    TAPPED,
    THIRD_QUARTILE,
};

// The event type's name, as the SDK writes it ("LOADED", "FIRST_QUARTILE", ...).
const char* imaAdEventTypeName(IMAAdEventType type);

// The ad an event is about.
struct IMAAd {
    std::string adId;
    std::string adTitle;
    std::string adSystem;
    double duration = 0;
    bool isSkippable = false;
    double skipTimeOffset = -1; // seconds; -1 when not skippable
    int adPosition = 0;         // 1-based, within its break
    int totalAds = 0;
    std::string mediaURL;
    std::optional<std::string> clickThroughURL;

    bool operator==(const IMAAd&) const = default;
};

struct IMAAdEvent {
    IMAAdEventType type = IMAAdEventType::LOADED;
    std::string typeString;
    std::optional<IMAAd> ad;
};

} // namespace platform
