#pragma once

#include "platform/services/ServiceRecorder.hpp"

namespace platform {

// Stand-in for the web-view pre-warmer: preparing records the request; there are no web views to
// warm here.
//
// Recorded calls (method, name, parameters):
//   "prepare"  ""  {}
class WebViewPrewarmer : public ServiceRecorder {
public:
    static WebViewPrewarmer& shared();

    void prepare();
    bool isPrepared() const;

    void reset();

private:
    WebViewPrewarmer() = default;
    mutable std::mutex stateMutex_;
    bool prepared_ = false;
};

} // namespace platform
