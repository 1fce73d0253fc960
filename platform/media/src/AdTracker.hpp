#pragma once

#include "kits/http/Provider.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform::media_detail {

// Sends an ad's tracking and error addresses, fire and forget. Only http(s) addresses are asked
// for, with no header of the app; "[ERRORCODE]" is filled in for error addresses and
// "[CACHEBUSTING]" with a fresh number.
class AdTracker {
public:
    void ping(const std::vector<std::string>& urls, std::optional<int> errorCode = std::nullopt);
    // Addresses sent so far (for hosts and tests that read them back).
    const std::vector<std::string>& sent() const { return sent_; }

private:
    std::optional<kits::http::Provider> provider_;
    std::vector<std::string> sent_;
    unsigned long long cacheBuster_ = 10000000;
};

} // namespace platform::media_detail
