#pragma once

#include "kits/http/BodyMeter.hpp"
#include "kits/http/Request.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/TransportSettings.hpp"

#include <cstdint>
#include <memory>

namespace kits::http {

// The provider's side of one request, as a transport sees it. Whatever a transport calls here,
// even from inside Transport::send, reaches the sender later, on the main queue: an outcome once,
// progress until then.
class Exchange {
public:
    virtual ~Exchange() = default;
    virtual void settle(Result result) = 0;
    virtual bool wantsProgress() const = 0;
    virtual void reportProgress(std::int64_t sent, std::int64_t total) = 0;
};

// A request a transport has in flight.
class Sending {
public:
    virtual ~Sending() = default;
    // Takes the request off the transport without an outcome (the provider settles it as
    // cancelled).
    virtual void cancel() = 0;
};

// Carries formed requests to a peer and their outcomes back: below the provider, its plug-ins
// (the request log and its masking) and body limits' callers. Used from the main thread.
class Transport {
public:
    virtual ~Transport() = default;
    // Sends `request`; its outcome goes to `exchange` exactly once unless it is cancelled. A body
    // limit's `meter` (may be null) takes the answer's body as it arrives.
    virtual std::shared_ptr<Sending> send(const Request& request, const TransportSettings& settings,
                                          std::shared_ptr<BodyMeter> meter,
                                          std::shared_ptr<Exchange> exchange) = 0;
};

// libcurl's multi interface, driven by the main run loop: the transport of the shipped programs.
std::shared_ptr<Transport> curlTransport();

// The transport of every provider made without one: curl's, unless a host installed another (a
// test its scripted transport). The main run loop's reset puts curl's back.
std::shared_ptr<Transport> defaultTransport();
void installDefaultTransport(std::shared_ptr<Transport> transport);

} // namespace kits::http
