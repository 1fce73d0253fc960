#pragma once

#include "platform/media/VASTDocument.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// When a break of an ad schedule plays: before the content, at a time into it, or after it.
struct VMAPTimeOffset {
    enum class Kind { start, time, end };
    Kind kind = Kind::start;
    double seconds = 0; // for `time`

    bool operator==(const VMAPTimeOffset&) const = default;
};

// One linear break of a schedule: where its ads come from, either an ad tag fetched when the
// break is due or a VAST answer carried inline.
struct VMAPAdBreak {
    std::string breakId;
    VMAPTimeOffset timeOffset;
    std::optional<std::string> adTagURI;
    std::optional<VASTDocument> inlineAds;

    bool operator==(const VMAPAdBreak&) const = default;
};

struct VMAPDocument {
    std::string version;
    std::vector<VMAPAdBreak> breaks; // in play order: start, then times ascending, then end

    bool operator==(const VMAPDocument&) const = default;
};

struct VMAPReadResult {
    std::optional<VMAPDocument> document;
    std::string error; // empty on success

    bool ok() const { return document.has_value(); }
};

// Reads a VMAP 1.0 ad schedule (with or without the "vmap:" prefix). Only linear breaks are kept;
// offsets in percent or by position ("#n"), which need the content's length or cue points, are
// skipped, as are breaks without an ad source. The answer comes from the network: its size is
// bounded and a malformed document gives an error, never an abort.
class VMAPReader {
public:
    static constexpr std::size_t maxBreaks = 50;

    static VMAPReadResult read(std::string_view xml);
    // True when the text's root element is a VMAP one (the loader's choice between VMAP and VAST).
    static bool isVMAP(std::string_view xml);
};

} // namespace platform
