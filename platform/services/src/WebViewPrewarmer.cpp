/*
 * Remembers that prepare() was called and records the call; no web view is created here. The
 * flag's lock is released before the log is touched, so flag and log do not change as one step.
 */
#include "platform/services/WebViewPrewarmer.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace platform {

WebViewPrewarmer& WebViewPrewarmer::shared() {
    static WebViewPrewarmer instance;
    [[maybe_unused]] static const bool resets = resetWithMainLoop([] { instance.reset(); });
    return instance;
}

void WebViewPrewarmer::prepare() {
    {
        std::lock_guard lock(stateMutex_);
        prepared_ = true;
    }
    record({"prepare", "", {}});
}

bool WebViewPrewarmer::isPrepared() const {
    std::lock_guard lock(stateMutex_);
    return prepared_;
}

void WebViewPrewarmer::reset() {
    {
        std::lock_guard lock(stateMutex_);
        prepared_ = false;
    }
    clearCalls();
}

} // namespace platform
