#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A tracking address of a linear creative and the event it reports ("start", "firstQuartile",
// "midpoint", "thirdQuartile", "complete", "skip", "pause", "resume", ...).
struct VASTTracking {
    std::string event;
    std::string url;

    bool operator==(const VASTTracking&) const = default;
};

struct VASTMediaFile {
    std::string url;
    std::string type;
    std::string delivery;
    int width = 0;
    int height = 0;
    int bitrate = 0;

    bool operator==(const VASTMediaFile&) const = default;
};

// One inline ad with a linear creative.
struct VASTLinearAd {
    std::string id;
    int sequence = 0; // 0 when the ad has none
    std::string adSystem;
    std::string title;
    double duration = 0;              // seconds
    std::optional<double> skipOffset; // seconds from the start, when skippable
    std::vector<std::string> impressions;
    std::vector<std::string> errors; // error addresses ([ERRORCODE] filled when sent)
    std::vector<VASTTracking> tracking;
    std::vector<VASTMediaFile> mediaFiles;
    std::optional<std::string> clickThrough;

    // The addresses of one tracking event, in document order.
    std::vector<std::string> trackingFor(std::string_view event) const;
    bool operator==(const VASTLinearAd&) const = default;
};

struct VASTDocument {
    std::string version;
    std::vector<VASTLinearAd> ads;   // in play order (by sequence, then document order)
    std::vector<std::string> errors; // the document's own error addresses (no ad to play)

    bool operator==(const VASTDocument&) const = default;
};

struct VASTReadResult {
    std::optional<VASTDocument> document;
    std::string error; // empty on success

    bool ok() const { return document.has_value(); }
};

// Reads a VAST answer (versions 2 to 4): inline ads with a linear creative. Wrappers, companions
// and non-linear creatives are skipped. The answer comes from the network: its size is bounded,
// every number and time is checked, and a malformed document gives an error, never an abort.
class VASTReader {
public:
    static constexpr std::size_t maxBytes = 1024 * 1024;
    static constexpr std::size_t maxAds = 100;

    static VASTReadResult read(std::string_view xml);
    // "HH:MM:SS" or "HH:MM:SS.mmm" in seconds; nothing when it is not one.
    static std::optional<double> parseTime(std::string_view text);
};

} // namespace platform
