#pragma once

#include "kits/http/Plugin.hpp"
#include "kits/http/RequestHandle.hpp"
#include "kits/http/Result.hpp"
#include "kits/http/Target.hpp"
#include "kits/http/Transport.hpp"
#include "kits/http/TransportSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kits::http {

// Sends targets over HTTP(S) through a transport (curl's unless one is given, see Transport.hpp),
// driven by the main run loop: no threads of its own. Its plug-ins (the request log) see every
// request and outcome above the transport. Every completion (and progress report) runs later on
// the main queue, never inside request(), and exactly once. Use from the main thread.
class Provider {
public:
    using Completion = std::function<void(const Result&)>;
    // Bytes of the body sent so far, and in all.
    using Progress = std::function<void(std::int64_t sent, std::int64_t total)>;
    using Plugins = std::vector<std::shared_ptr<Plugin>>;

    static constexpr double kDefaultTimeoutSeconds = 60.0;

    // Transport settings from the main bundle.
    Provider();
    // No transport: the default transport at each request (defaultTransport()).
    explicit Provider(TransportSettings settings, std::shared_ptr<Transport> transport = nullptr);

    // How long a request may go without any progress before it fails as timed out.
    void setTimeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }
    const TransportSettings& settings() const { return settings_; }
    // The transport requests go through now.
    std::shared_ptr<Transport> transport() const { return transport_ ? transport_ : defaultTransport(); }

    // Sends one target. An address that does not form a URL is refused: nothing is sent and the
    // completion gets an invalidURL error (unsupportedURL for another scheme).
    RequestHandle request(const Target& target, Completion completion, Plugins plugins = {},
                          Progress progress = {});

    // Requests of the whole process whose completion has not run yet, long polls left out (hosts
    // that wait for the app to settle, such as the simulator's scripts).
    static std::size_t requestsInFlight();

private:
    TransportSettings settings_;
    std::shared_ptr<Transport> transport_;
    double timeout_ = kDefaultTimeoutSeconds;
};

} // namespace kits::http
