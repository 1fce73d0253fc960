#pragma once

#include "kits/http/Request.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/Target.hpp"

namespace kits::http {

// Watches the requests of a provider: told of each request as it is sent and of its outcome
// just before the completion runs, on the main thread. A request refused before sending (its
// address does not form a URL) reaches didReceive only.
class Plugin {
public:
    virtual ~Plugin() = default;
    virtual void willSend(const Request& request, const Target& target) = 0;
    virtual void didReceive(const Result& result, const Target& target) = 0;
};

} // namespace kits::http
