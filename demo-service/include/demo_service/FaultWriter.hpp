#pragma once

#include "demo_service/Response.hpp"

#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace demo_service {

// Hands an answer to the HTTP library, acting out its transport fault: a body cut off, a reset
// connection, a stall, a trickle. Runs on the server thread that serves the request; a stall or a
// trickle holds that thread for the fault's duration.
void writeAnswer(const Response& response, const httplib::Request& in, httplib::Response& out);

// The endless answer at /endless/<name>: status 200, no length, and a body that never ends (the
// start of a file of the name's kind, then filler) for as long as the client reads. The kind goes
// by the name's extension: .jpg, .png, .m3u8, .xml, .mp4 (with X-Media-Duration: 60), else JSON.
// False for other paths.
bool writeEndlessAnswer(const std::string& path, httplib::Response& out);

// The trickling answer at /trickle/<name>: status 200, no length, the start of an HTML page (sent as
// application/octet-stream, so that no compression holds it back), then a space every tenth of a second for
// as long as the client reads: never a pause long enough for a time-out, never an end. False for other paths.
bool writeTricklingAnswer(const std::string& path, httplib::Response& out);

} // namespace demo_service
