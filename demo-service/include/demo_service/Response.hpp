#pragma once

#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace demo_service {

// What the transport does with an answer, for tests of how clients bear a broken peer.
enum class Fault {
    none,
    truncate, // the headers promise the whole body; half of it is sent, then the connection closes
    reset,    // the connection is reset (RST) before anything of the answer is sent
    stall,    // nothing is sent for `faultSeconds`, then the connection is reset
    trickle,  // the whole answer, its body in eight pieces spread over `faultSeconds`
};

// The fault named `name` in a fixture file ("truncate", "reset", ...), if there is one.
std::optional<Fault> faultNamed(std::string_view name);

// An answer the demo service sends.
struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Fault fault = Fault::none;
    double faultSeconds = 2.0; // how long a stall or a trickle lasts

    // This answer, sent with `fault`.
    Response withFault(Fault kind, double seconds = 2.0) const;

    // A JSON answer with the serialised value as its body.
    static Response json(const boost::json::value& body, int status = 200);
    // A JSON answer with the body text sent unchanged.
    static Response jsonText(std::string body, int status = 200);
    // A non-JSON answer (an HTML error page, plain text).
    static Response text(std::string body, int status, std::string contentType = "text/plain");
    // The service's status block: {"status":{"code":..,"message_client":..,"message_server":..}}.
    static Response statusBlock(int httpStatus, long long code, std::string messageClient,
                                std::string messageServer);
};

} // namespace demo_service
