#pragma once

#include "demo_service/Response.hpp"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace demo_service {

// Hands an answer to the HTTP library, acting out its transport fault: a body cut off, a reset
// connection, a stall, a trickle. Runs on the server thread that serves the request; a stall or a
// trickle holds that thread for the fault's duration.
void writeAnswer(const Response& response, const httplib::Request& in, httplib::Response& out);

} // namespace demo_service
