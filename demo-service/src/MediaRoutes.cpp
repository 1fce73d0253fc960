/*
 * Answers GET requests under /media with segments, files and HLS playlists computed from the
 * numbers in the path. mediaAnswer splits the path, chooses a branch by its second part and its
 * part count, and checks the numbers before building anything. Playlists list /media/segment paths
 * that carry a byte count, so a player's follow-up requests come back to the same function. A path
 * of unknown shape gives nothing, while a known shape with bad numbers gives a 404.
 */
#include "demo_service/MediaRoutes.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>
#include <vector>

namespace demo_service {

namespace {

constexpr const char* segmentType = "video/mp2t";
constexpr const char* playlistType = "application/vnd.apple.mpegurl";

// Empty parts are dropped, so "/media//vod/" gives "media" and "vod". The views point into path,
// which must outlive them.
std::vector<std::string_view> pathSegments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (end > at) {
            parts.push_back(path.substr(at, end - at));
        }
        at = end + 1;
    }
    return parts;
}

// Accepts only text that is a number from end to end: "12a" stops early, "" and "-1" do not parse,
// and overflow sets an error. The limit max is itself allowed.
std::optional<std::size_t> number(std::string_view text, std::size_t max) {
    std::size_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max) {
        return std::nullopt;
    }
    return value;
}

Response notMedia() {
    return Response::statusBlock(404, 404, "Not found", "no such media");
}

// The end marker tells players that the list is complete. The byte count in a segment's path sets
// its size; the name after it only keeps the paths distinct.
std::string vodPlaylist(std::size_t count, std::size_t seconds, std::size_t bytes) {
    std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + std::to_string(seconds) +
                       "\n#EXT-X-MEDIA-SEQUENCE:0\n#EXT-X-PLAYLIST-TYPE:VOD\n";
    for (std::size_t i = 0; i < count; ++i) {
        text += "#EXTINF:" + std::to_string(seconds) + ".0,\n/media/segment/" + std::to_string(bytes) +
                "/vod-" + std::to_string(i) + ".ts\n";
    }
    return text + "#EXT-X-ENDLIST\n";
}

Response answer(std::string body, const char* type) {
    Response response;
    response.contentType = type;
    response.body = std::move(body);
    return response;
}

} // namespace

// Byte i is (i * 31 + 7) mod 256, so the bytes repeat every 256: one period is worked out and the
// rest copied from it (the walks fetch many segments, and the service runs unoptimised in CI).
std::string mediaBytes(std::size_t size) {
    constexpr std::size_t period = 256;
    char once[period];
    for (std::size_t i = 0; i < period; ++i) {
        // Byte 0 is 7, byte 1 is 38 and byte 8 is 255; byte 9 would be 286 and wraps to 30.
        once[i] = static_cast<char>((i * 31 + 7) & 0xff);
    }
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        // The last copy is cut to what remains: 600 bytes are built as 256, 256 and 88.
        bytes.append(once, std::min(period, size - bytes.size()));
    }
    return bytes;
}

// Has no end marker, so players keep fetching it again. A segment keeps its number and path as the
// window slides on, which lets them follow from one fetch to the next.
std::string livePlaylist(const std::string& name, long long firstSequence, int seconds, std::size_t bytes) {
    std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:" + std::to_string(seconds) +
                       "\n#EXT-X-MEDIA-SEQUENCE:" + std::to_string(firstSequence) + "\n";
    for (int i = 0; i < liveWindowSegments; ++i) {
        const long long sequence = firstSequence + i;
        text += "#EXTINF:" + std::to_string(seconds) + ".0,\n/media/segment/" + std::to_string(bytes) +
                "/live-" + name + "-" + std::to_string(sequence) + ".ts\n";
    }
    return text;
}

std::optional<Response> mediaAnswer(const RecordedRequest& request) {
    auto parts = pathSegments(request.path);
    if (request.method != "GET" || parts.size() < 2 || parts[0] != "media") {
        return std::nullopt;
    }
    const std::string_view kind = parts[1];
    if (kind == "segment" && parts.size() == 4) {
        auto bytes = number(parts[2], mediaMaxBytes);
        return bytes ? answer(mediaBytes(*bytes), segmentType) : notMedia();
    }
    if (kind == "file" && parts.size() == 5) {
        auto bytes = number(parts[2], mediaMaxBytes);
        auto seconds = number(parts[3], 24 * 3600);
        if (!bytes || !seconds) {
            return notMedia();
        }
        Response response = answer(mediaBytes(*bytes), "video/mp4");
        // The bytes are no real video, so the duration from the path travels in a header.
        response.headers.emplace_back("X-Media-Duration", std::to_string(*seconds));
        return response;
    }
    if (kind == "vod" && parts.size() == 6 && parts[5] == "index.m3u8") {
        auto count = number(parts[2], mediaMaxSegments);
        auto seconds = number(parts[3], 3600);
        auto bytes = number(parts[4], mediaMaxBytes);
        if (!count || !seconds || !bytes || *count == 0 || *seconds == 0) {
            return notMedia();
        }
        return answer(vodPlaylist(*count, *seconds, *bytes), playlistType);
    }
    if (kind == "live" && parts.size() == 6 && parts[5] == "index.m3u8") {
        auto seconds = number(parts[3], 3600);
        auto bytes = number(parts[4], mediaMaxBytes);
        // Zero seconds must be refused here, because the clock is divided by it below.
        if (!seconds || !bytes || *seconds == 0) {
            return notMedia();
        }
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // The window comes from the clock alone, with no state between requests. At second 1000
        // with 6-second segments, 1000 / 6 is 166, so the list ends with segment 165, the last one
        // already finished (990 to 996).
        const long long first = now / static_cast<long long>(*seconds) - liveWindowSegments;
        return answer(livePlaylist(std::string(parts[2]), first, static_cast<int>(*seconds), *bytes),
                      playlistType);
    }
    return std::nullopt;
}

} // namespace demo_service
