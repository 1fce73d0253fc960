// VAST answers as they come from the ad server: reading never crashes, and what it accepts is
// sound (durations and skip offsets finite and not negative, the ad count within its limit).
#include "platform/media/VASTDocument.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    (void)platform::VASTReader::parseTime(xml.substr(0, 16));
    const platform::VASTReadResult result = platform::VASTReader::read(xml);
    if (result.ok() == !result.error.empty()) {
        std::abort();
    }
    if (!result.ok()) {
        return 0;
    }
    if (result.document->ads.size() > platform::VASTReader::maxAds) {
        std::abort();
    }
    for (const auto& ad : result.document->ads) {
        if (!std::isfinite(ad.duration) || ad.duration < 0) {
            std::abort();
        }
        if (ad.skipOffset && (!std::isfinite(*ad.skipOffset) || *ad.skipOffset < 0)) {
            std::abort();
        }
    }
    return 0;
}
