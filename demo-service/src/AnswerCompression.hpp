#pragma once

#include "demo_service/Response.hpp"

#include <optional>
#include <string>

namespace httplib {
struct Request;
} // namespace httplib

namespace demo_service {

// The service compresses its JSON and text answers with brotli itself, at a quality made for
// answers written on the fly: the HTTP library's own brotli runs at the encoder's top quality,
// which costs tens of times the CPU for a few per cent fewer bytes.
//
// The body of `response` compressed for `in`: when the client accepts brotli, the body is of a
// kind the HTTP library would compress (JSON, XML, JavaScript, text) and not empty, and no range
// of it is asked for; nothing otherwise (the library then sends the body as it would have).
std::optional<std::string> brotliBody(const httplib::Request& in, const Response& response);

// The brotli quality used (of 0 to 11).
inline constexpr int kAnswerBrotliQuality = 5;

} // namespace demo_service
