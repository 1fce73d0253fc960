#pragma once

#include <boost/json/value.hpp>

#include <string>
#include <utility>
#include <vector>

namespace demo_service {

// What the transport does with an answer. Only `none` exists today; transport faults
// (dropped connections, stalls) scripted by tests will be added here.
enum class Fault { none };

// An answer the demo service sends.
struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Fault fault = Fault::none;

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
