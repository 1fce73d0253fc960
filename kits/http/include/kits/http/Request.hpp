#pragma once

#include "kits/http/Method.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kits::http {

// A part of a file sent as the body.
struct FileBody {
    std::string path;
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

// A request ready to send: the formed address, the headers in sending order, and the body.
struct Request {
    Method method = Method::GET;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hasBody = false;             // a body is sent (possibly empty, as "{}" is not)
    std::optional<FileBody> bodyFile; // the body is read from this file instead of `body`
    double timeoutSeconds = 60.0;
    bool followRedirects = true; // a 3xx answer is followed, not handed back
};

} // namespace kits::http
