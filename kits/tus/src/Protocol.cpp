#include "kits/tus/Protocol.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/UTF8.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace kits::tus {

namespace {

constexpr std::size_t kMaximumURLLength = 2048;

bool isMetadataKey(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7f && c != ','; });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text)
        return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

} // namespace

std::optional<std::string> encodeMetadata(const Metadata& metadata) {
    std::string encoded;
    for (const auto& [key, value] : metadata) {
        if (!isMetadataKey(key))
            return std::nullopt;
        if (!encoded.empty())
            encoded += ',';
        encoded += key;
        if (!value.empty()) // an empty value goes as the key alone
            encoded += ' ' + platform::base64Encode(value);
    }
    return encoded;
}

std::optional<std::int64_t> parseByteCount(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> resolveUploadURL(std::string_view endpoint, std::string_view location) {
    location = trimmed(location);
    if (location.empty() || location.size() > kMaximumURLLength)
        return std::nullopt;
    // The address is stored to resume from: it must be text, and all of it must reach the parser.
    if (location.find('\0') != std::string_view::npos || !platform::isValidUTF8(location))
        return std::nullopt;
    UrlHandle url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(endpoint).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto endpointScheme = part(url.get(), CURLUPART_SCHEME);
    // Set on a handle that already holds a URL, a relative reference resolves against it.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(location).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    const auto host = part(url.get(), CURLUPART_HOST);
    auto resolved = part(url.get(), CURLUPART_URL);
    if (!scheme || !host || host->empty() || !resolved || resolved->size() > kMaximumURLLength)
        return std::nullopt;
    if (*scheme != "https" && (*scheme != "http" || endpointScheme == "https"))
        return std::nullopt;
    return resolved;
}

} // namespace kits::tus
