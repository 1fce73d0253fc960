#pragma once

#include "kits/http/Transport.hpp"

#include "platform/foundation/Timer.hpp"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <set>

namespace kits::http {

class CurlTransfer;

// Runs every transfer of the process on one libcurl multi handle, driven by the main run loop:
// libcurl names the sockets and the time-out it waits for, the loop watches them and calls back.
// Outcomes are handed to each transfer's exchange, which delivers them on the main queue. The
// production form of the transport seam (curlTransport()).
//
// The multi handle keeps finished transfers' connections open (and resolved names) for the next
// request to the same host; a share handle, used by every transfer, keeps TLS sessions, so that a
// new connection to a host seen before resumes its session instead of a full handshake.
class CurlEngine final : public Transport {
public:
    static CurlEngine& shared();

    std::shared_ptr<Sending> send(const Request& request, const TransportSettings& settings,
                                  std::shared_ptr<BodyMeter> meter,
                                  std::shared_ptr<Exchange> exchange) override;

    // The share handle every transfer of the process joins (one thread: no locking).
    CURLSH* share() const { return share_; }

    void start(const std::shared_ptr<CurlTransfer>& transfer);
    // Takes a transfer off the network without an outcome (its exchange settles it as cancelled).
    void remove(const std::shared_ptr<CurlTransfer>& transfer);

private:
    // Idle connections kept for reuse, over every host (the app opens about 20 at once).
    static constexpr long kKeptConnections = 64;
    CurlEngine();
    void createMulti();
    void dropEverything();
    void act(curl_socket_t socket, int events);
    void collectFinished();

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMs, void* self);

    CURLM* multi_ = nullptr;
    CURLSH* share_ = nullptr;
    std::map<CURL*, std::shared_ptr<CurlTransfer>> transfers_;
    std::set<curl_socket_t> watched_;
    std::shared_ptr<platform::Timer> timer_;
};

} // namespace kits::http
