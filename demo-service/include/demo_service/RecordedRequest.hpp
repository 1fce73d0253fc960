#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo_service {

// One request as the demo service received it, kept in its request log.
struct RecordedRequest {
    // One part of a multipart form body, as the service read it.
    struct FormPart {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string data;
    };

    std::string method;
    std::string host;  // the Host header as sent (with ":port" when the client added one)
    std::string path;  // as sent, not percent-decoded
    std::string query; // as sent, without the "?"; empty when there is none
    std::multimap<std::string, std::string> queryItems; // the query, decoded
    std::multimap<std::string, std::string> headers;    // names lower-cased
    std::string body; // empty for a multipart form, whose parts are in formParts
    std::vector<FormPart> formParts;
    bool tls = false;
    double time = 0;         // seconds since the Unix epoch, real clock
    bool unexpected = false; // no scripted route and no fixture answered it

    // The first value of a header (name in any case), or nothing.
    std::optional<std::string> header(std::string_view name) const;
    // The first decoded value of a query item, or nothing.
    std::optional<std::string> queryValue(std::string_view name) const;
    // The Host header without its port, lower-cased.
    std::string hostName() const;
    // "/path" or "/path?query", as sent.
    std::string target() const;
};

} // namespace demo_service
