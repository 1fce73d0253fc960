#pragma once

#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace demo_service {

// Media answers the demo service makes up rather than reads from a file (any host, GET):
//
//   /media/segment/<bytes>/<name>           a segment of exactly <bytes> bytes (video/mp2t)
//   /media/file/<bytes>/<seconds>/<name>    a single media file of <bytes> bytes whose duration
//                                           is declared in the X-Media-Duration header
//   /media/vod/<count>/<seconds>/<bytes>/index.m3u8
//                                           an on-demand playlist of <count> segments of
//                                           <seconds> and <bytes> each
//   /media/live/<name>/<seconds>/<bytes>/index.m3u8
//                                           a live playlist: a window of six segments of <seconds>
//                                           that slides with the wall clock
//
// Sizes are capped (mediaMaxBytes per segment or file, mediaMaxSegments per playlist).
constexpr std::size_t mediaMaxBytes = 8 * 1024 * 1024;
constexpr std::size_t mediaMaxSegments = 10000;
constexpr int liveWindowSegments = 6;

std::optional<Response> mediaAnswer(const RecordedRequest& request);

// The bytes of a made-up segment or file (the same for the same size).
std::string mediaBytes(std::size_t size);

// A live playlist whose window starts at media sequence `firstSequence`.
std::string livePlaylist(const std::string& name, long long firstSequence, int seconds, std::size_t bytes);

} // namespace demo_service
