#pragma once

#include "kits/http/Method.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kits::http {

// A request ready to send: the formed address, the headers in sending order, and the body.
struct Request {
    Method method = Method::GET;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hasBody = false; // a body is sent (possibly empty, as "{}" is not)
    double timeoutSeconds = 60.0;
};

} // namespace kits::http
