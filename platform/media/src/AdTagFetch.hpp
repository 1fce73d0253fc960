#pragma once

#include "platform/media/IMAAdError.hpp"

#include "kits/http/Provider.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::media_detail {

// Asks for an ad tag (a VAST or VMAP answer) over HTTP, with no header of the app. The answer is
// the body of a 2xx reply, or the loading error the SDK reports: an address that is not http(s)
// (told on the next turn of the main loop), a transport failure or an error status. A new fetch
// or cancel() drops the one before; a cancelled fetch tells nothing.
class AdTagFetch {
public:
    using Done = std::function<void(std::optional<std::string> body, const IMAAdError& error)>;

    ~AdTagFetch() { cancel(); }
    void fetch(const std::string& url, Done done);
    void cancel();

private:
    std::shared_ptr<bool> live_; // false once the fetch it belongs to was dropped
    std::optional<kits::http::Provider> provider_;
    kits::http::RequestHandle request_;
};

} // namespace platform::media_detail
