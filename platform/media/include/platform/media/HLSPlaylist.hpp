#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One rendition of a master playlist (#EXT-X-STREAM-INF and the address on the next line).
struct HLSVariant {
    std::string uri; // as written: relative to the master playlist's address
    std::int64_t bandwidth = 0;
    std::optional<std::string> resolution;

    bool operator==(const HLSVariant&) const = default;
};

// One media segment (#EXTINF and the address on the next line).
struct HLSSegment {
    std::string uri; // as written: relative to the media playlist's address
    double duration = 0;
    std::int64_t sequence = 0;                  // its media sequence number
    std::optional<std::string> programDateTime; // #EXT-X-PROGRAM-DATE-TIME, as written

    bool operator==(const HLSSegment&) const = default;
};

struct HLSMasterPlaylist {
    std::vector<HLSVariant> variants;

    bool operator==(const HLSMasterPlaylist&) const = default;
};

struct HLSMediaPlaylist {
    double targetDuration = 0;
    std::int64_t mediaSequence = 0; // sequence number of the first segment
    bool endList = false;           // #EXT-X-ENDLIST: the playlist is complete (on demand)
    std::vector<HLSSegment> segments;

    double totalDuration() const;
    bool operator==(const HLSMediaPlaylist&) const = default;
};

using HLSPlaylist = std::variant<HLSMasterPlaylist, HLSMediaPlaylist>;

// The outcome of reading a playlist: the playlist, or the reason it is not one.
struct HLSParseResult {
    std::optional<HLSPlaylist> playlist;
    std::string error; // empty on success

    bool ok() const { return playlist.has_value(); }
};

// Reads the HLS tags a player needs. Playlists come from the network: the text is bounded in size
// and count, every number is checked, and anything malformed gives an error, never an abort.
// Tags it does not need are skipped.
class HLSParser {
public:
    static constexpr std::size_t maxBytes = 2 * 1024 * 1024;
    static constexpr std::size_t maxEntries = 50000; // segments or variants

    static HLSParseResult parse(std::string_view text);
};

} // namespace platform
