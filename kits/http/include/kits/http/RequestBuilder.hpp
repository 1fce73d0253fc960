#pragma once

#include "kits/http/Error.hpp"
#include "kits/http/Request.hpp"
#include "kits/http/Target.hpp"

#include <variant>

namespace kits::http {

// Forms the request a target describes: its address (joined, query parameters appended), its
// headers and its body. An address that does not form an http(s) URL gives an error instead.
std::variant<Request, Error> buildRequest(const Target& target, double timeoutSeconds);

} // namespace kits::http
