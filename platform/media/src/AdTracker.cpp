/*
 * Sends tracking addresses with their macros filled in and keeps a list of those sent. ping()
 * takes them in order, skips what does not parse as http or https, and ignores the replies.
 */
#include "AdTracker.hpp"

#include "kits/http/BodyLimit.hpp"
#include "platform/foundation/URL.hpp"

namespace platform::media_detail {

namespace {

constexpr std::uint64_t kPingAnswerBytes = 64 * 1024;

void replaceAll(std::string& text, std::string_view macro, const std::string& value) {
    for (std::size_t at = text.find(macro); at != std::string::npos;
         at = text.find(macro, at + value.size())) {
        text.replace(at, macro.size(), value);
    }
}

} // namespace

void AdTracker::ping(const std::vector<std::string>& urls, std::optional<int> errorCode) {
    for (std::string url : urls) {
        // Without an error code the macro is replaced by nothing, so it does not go out as literal
        // text.
        replaceAll(url, "[ERRORCODE]", errorCode ? std::to_string(*errorCode) : std::string());
        replaceAll(url, "[CACHEBUSTING]", std::to_string(++cacheBuster_));
        auto parsed = URL::parse(url);
        if (!parsed || (parsed->scheme() != "http" && parsed->scheme() != "https")) {
            continue;
        }
        if (!provider_) {
            provider_.emplace();
        }
        // Nothing of the answer is used: a small one is taken, a larger one stops the transfer.
        requestWithLimit(*provider_,
                         kits::http::Target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, {}},
                         {kPingAnswerBytes, kits::http::BodyLimit::Overflow::refuse},
                         [](const kits::http::Result&, const kits::http::BodyReceipt&) {});
        // Recorded once the request is handed over, whatever its outcome. The move comes last
        // because the target above still reads url.
        sent_.push_back(std::move(url));
    }
}

} // namespace platform::media_detail
