#pragma once

#include <string>

namespace kits::http {

// What carries the requests: libcurl's version line as the library reports it (with its TLS,
// HTTP/2 and compression libraries) and the Debian source revision the library was built from.
std::string engineVersion();

} // namespace kits::http
