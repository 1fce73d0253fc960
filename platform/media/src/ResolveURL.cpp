#include "ResolveURL.hpp"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform::media_detail {

std::optional<URL> resolveMediaURL(const URL& base, std::string_view reference) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || reference.empty()) {
        return std::nullopt;
    }
    const std::string referenceText(reference);
    if (curl_url_set(handle.get(), CURLUPART_URL, base.absoluteString().c_str(), 0) != CURLUE_OK ||
        curl_url_set(handle.get(), CURLUPART_URL, referenceText.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    char* text = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::optional<URL> resolved = URL::parse(text);
    curl_free(text);
    if (!resolved || (resolved->scheme() != "http" && resolved->scheme() != "https")) {
        return std::nullopt;
    }
    return resolved;
}

} // namespace platform::media_detail
