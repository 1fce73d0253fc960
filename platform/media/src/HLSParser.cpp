/*
 * Turns the text of an HLS playlist into a master playlist of variants or a media playlist of
 * segments, or into an error text. Reader goes through the lines in order: a tag such as #EXTINF
 * stores its values and waits, and the next address line completes the entry. The first error
 * stops the reading. finish() then checks the playlist as a whole and decides which kind it is.
 * Sizes, entry counts and numbers are checked on the way, so later sums and sequence numbers stay
 * in range.
 */
#include "platform/media/HLSPlaylist.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace platform {

namespace {

// One day, 86400 seconds, is the upper limit for a segment's duration and for the target duration.
constexpr double kMaxSegmentSeconds = 24 * 3600.0;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "12" passes, while "12 ", "-1", an empty text and a
    // value too large for 64 bits give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseSeconds(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so a finite value has to be asked for separately.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > kMaxSegmentSeconds) {
        return std::nullopt;
    }
    return value;
}

// The value of one attribute of an attribute list (NAME=value,NAME="quoted, value",...).
std::optional<std::string_view> attribute(std::string_view list, std::string_view name) {
    // Steps from one NAME=value pair to the next and stops at the wanted name. In
    // CODECS="a,b",RESOLUTION=640x360 the first value ends at its closing quote, so the comma
    // inside it does not split the list, and RESOLUTION gives 640x360. A missing equals sign or
    // closing quote ends the search with nothing.
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t equals = list.find('=', at);
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view key = list.substr(at, equals - at);
        std::size_t valueStart = equals + 1;
        std::size_t valueEnd = valueStart;
        if (valueStart < list.size() && list[valueStart] == '"') {
            std::size_t close = list.find('"', valueStart + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            valueEnd = close + 1;
        } else {
            valueEnd = std::min(list.find(',', valueStart), list.size());
        }
        if (key == name) {
            std::string_view value = list.substr(valueStart, valueEnd - valueStart);
            // The quotes are not part of the value, so "a,b" comes back as a,b.
            if (value.size() >= 2 && value.front() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
        if (valueEnd < list.size() && list[valueEnd] != ',') {
            return std::nullopt; // text after a quoted value without a comma
        }
        // Skips the comma. After the last pair this lands beyond the end of the list, which ends
        // the loop.
        at = valueEnd + 1;
    }
    return std::nullopt;
}

// Holds the state of one parse, from the tag that waits for its address to the two playlists being
// filled. It is not reset between runs, so each text needs a new Reader.
class Reader {
public:
    HLSParseResult run(std::string_view text) {
        if (text.size() > HLSParser::maxBytes) {
            return fail("the playlist is too large");
        }
        std::size_t at = 0;
        bool first = true;
        while (at <= text.size()) {
            // The last line need not end in a line break: without one, the line runs to the end of
            // the text.
            std::size_t end = std::min(text.find('\n', at), text.size());
            std::string_view line = text.substr(at, end - at);
            at = end + 1;
            // Lines may end in CR LF; the CR is dropped so that exact comparisons such as the one
            // for #EXTM3U still hold.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            if (first) {
                if (line != "#EXTM3U") {
                    return fail("the playlist does not start with #EXTM3U");
                }
                first = false;
                continue;
            }
            // An error set by the line before stops the loop here; one set by the last line is
            // picked up in finish().
            if (!error_.empty()) {
                break;
            }
            readLine(line);
            if (end == text.size()) {
                break;
            }
        }
        if (first) {
            return fail("the playlist does not start with #EXTM3U");
        }
        return finish();
    }

private:
    HLSParseResult fail(std::string reason) { return {std::nullopt, std::move(reason)}; }

    // Dispatches on the start of the line; the number given to substr() is the length of the
    // matched prefix. Tags and comments that match nothing here are passed over without an error,
    // so a playlist may carry other tags.
    void readLine(std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (line.front() != '#') {
            readUri(line);
        } else if (startsWith(line, "#EXT-X-STREAM-INF:")) {
            readStreamInf(line.substr(18));
        } else if (startsWith(line, "#EXTINF:")) {
            readExtinf(line.substr(8));
        } else if (startsWith(line, "#EXT-X-TARGETDURATION:")) {
            auto value = parseInteger(line.substr(22));
            if (!value || *value > kMaxSegmentSeconds) {
                error_ = "#EXT-X-TARGETDURATION is not a whole number of seconds";
            } else {
                media_.targetDuration = static_cast<double>(*value);
                sawTargetDuration_ = true;
            }
        } else if (startsWith(line, "#EXT-X-MEDIA-SEQUENCE:")) {
            auto value = parseInteger(line.substr(22));
            // Segments get their numbers as they are added, so a start number that came after one
            // of them would leave the earlier numbers wrong.
            if (!value || sawSegment_) {
                error_ = "#EXT-X-MEDIA-SEQUENCE is not a number before the first segment";
            } else {
                media_.mediaSequence = *value;
            }
        } else if (line == "#EXT-X-ENDLIST") {
            media_.endList = true;
        } else if (startsWith(line, "#EXT-X-PROGRAM-DATE-TIME:")) {
            // Kept as text and not checked as a date. It waits for the next segment, and a second
            // date before that segment replaces the first.
            pendingDateTime_ = std::string(line.substr(25));
        }
    }

    void readStreamInf(std::string_view attributes) {
        // An entry is a tag followed by its address. Another entry tag in between would overwrite
        // the waiting one, so it is an error.
        if (pending_ != Pending::none) {
            error_ = "#EXT-X-STREAM-INF follows a tag that still waits for its address";
            return;
        }
        auto bandwidth = attribute(attributes, "BANDWIDTH");
        auto value = bandwidth ? parseInteger(*bandwidth) : std::nullopt;
        if (!value) {
            error_ = "#EXT-X-STREAM-INF has no valid BANDWIDTH";
            return;
        }
        // Starts from an empty variant, so a resolution from the variant before cannot carry over
        // to one that has none.
        variant_ = HLSVariant{};
        variant_.bandwidth = *value;
        if (auto resolution = attribute(attributes, "RESOLUTION")) {
            variant_.resolution = std::string(*resolution);
        }
        pending_ = Pending::variant;
    }

    void readExtinf(std::string_view value) {
        if (pending_ != Pending::none) {
            error_ = "#EXTINF follows a tag that still waits for its address";
            return;
        }
        // The duration ends at the first comma, and the title after it is ignored: "9.009,Intro"
        // gives 9.009. Without a comma the whole text is the duration.
        auto duration = parseSeconds(value.substr(0, value.find(',')));
        if (!duration) {
            error_ = "#EXTINF has no valid duration";
            return;
        }
        segmentDuration_ = *duration;
        pending_ = Pending::segment;
    }

    void readUri(std::string_view uri) {
        // Checked before the entry is added, so variants and segments together do not exceed
        // maxEntries.
        if (master_.variants.size() + media_.segments.size() >= HLSParser::maxEntries) {
            error_ = "the playlist has too many entries";
            return;
        }
        if (pending_ == Pending::variant) {
            variant_.uri = std::string(uri);
            master_.variants.push_back(std::move(variant_));
        } else if (pending_ == Pending::segment) {
            // Numbers run up from #EXT-X-MEDIA-SEQUENCE; the last one must still be a number.
            const auto offset = static_cast<std::int64_t>(media_.segments.size());
            // Subtracting from the maximum avoids the overflow that adding first could cause. With
            // a start number equal to the maximum, the first segment (offset 0) passes and the
            // second is refused.
            if (media_.mediaSequence > std::numeric_limits<std::int64_t>::max() - offset) {
                error_ = "#EXT-X-MEDIA-SEQUENCE leaves no numbers for its segments";
                return;
            }
            HLSSegment segment;
            segment.uri = std::string(uri);
            segment.duration = segmentDuration_;
            // With a start number of 100, the third segment has offset 2 and gets 102.
            segment.sequence = media_.mediaSequence + offset;
            segment.programDateTime = std::move(pendingDateTime_);
            // An optional that was moved from still counts as holding a value, so without this the
            // next segment would get a leftover date.
            pendingDateTime_.reset();
            media_.segments.push_back(std::move(segment));
            sawSegment_ = true;
        } else {
            error_ = "an address without #EXTINF or #EXT-X-STREAM-INF";
            return;
        }
        // The entry is complete; the next address needs a tag of its own.
        pending_ = Pending::none;
    }

    HLSParseResult finish() {
        // An error from a line comes first, as it explains more than the checks on the unfinished
        // playlist would.
        if (!error_.empty()) {
            return fail(error_);
        }
        if (pending_ != Pending::none) {
            return fail("the last tag has no address");
        }
        // One variant is enough to make it a master playlist, which may then hold no segments.
        // Anything else is a media playlist: it must have given a target duration, but it may have
        // no segments yet.
        if (!master_.variants.empty()) {
            if (sawSegment_) {
                return fail("the playlist mixes variants and segments");
            }
            return {HLSPlaylist(std::move(master_)), {}};
        }
        if (!sawTargetDuration_) {
            return fail("the media playlist has no #EXT-X-TARGETDURATION");
        }
        return {HLSPlaylist(std::move(media_)), {}};
    }

    // Tells what the next address line completes: a variant, a segment or, with none, nothing,
    // which makes that address an error.
    enum class Pending { none, variant, segment };
    Pending pending_ = Pending::none;
    HLSMasterPlaylist master_;
    HLSMediaPlaylist media_;
    HLSVariant variant_;
    double segmentDuration_ = 0;
    std::optional<std::string> pendingDateTime_;
    bool sawTargetDuration_ = false;
    bool sawSegment_ = false;
    std::string error_;
};

} // namespace

double HLSMediaPlaylist::totalDuration() const {
    // The sum starts from 0.0, so it is added up in double and an empty playlist lasts 0 seconds.
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const HLSSegment& segment) { return sum + segment.duration; });
}

HLSParseResult HLSParser::parse(std::string_view text) {
    return Reader().run(text);
}

} // namespace platform
