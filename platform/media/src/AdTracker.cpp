#include "AdTracker.hpp"

#include "platform/foundation/URL.hpp"

namespace platform::media_detail {

namespace {

void replaceAll(std::string& text, std::string_view macro, const std::string& value) {
    for (std::size_t at = text.find(macro); at != std::string::npos;
         at = text.find(macro, at + value.size())) {
        text.replace(at, macro.size(), value);
    }
}

} // namespace

void AdTracker::ping(const std::vector<std::string>& urls, std::optional<int> errorCode) {
    for (std::string url : urls) {
        replaceAll(url, "[ERRORCODE]", errorCode ? std::to_string(*errorCode) : std::string());
        replaceAll(url, "[CACHEBUSTING]", std::to_string(++cacheBuster_));
        auto parsed = URL::parse(url);
        if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
            continue;
        }
        if (!provider_) {
            provider_.emplace();
        }
        provider_->request(kits::http::Target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, {}},
                           [](const kits::http::Result&) {});
        sent_.push_back(std::move(url));
    }
}

} // namespace platform::media_detail
