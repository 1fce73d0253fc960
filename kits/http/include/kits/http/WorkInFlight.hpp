#pragma once

namespace kits::http {

// Work that finishes what a request began after its transfer is done (a downloaded picture being
// decoded off the main loop). Provider::requestsInFlight() counts it as long as one of these
// lives, so hosts that wait for the app's requests to settle wait for it too.
class WorkInFlight {
public:
    WorkInFlight();
    ~WorkInFlight();
    WorkInFlight(const WorkInFlight&) = delete;
    WorkInFlight& operator=(const WorkInFlight&) = delete;
};

} // namespace kits::http
