/*
 * Lookups on a received request: headers, query values, the bare host name and the request target.
 * Header names are lower-cased before the search, so the headers map must hold lower-case keys;
 * query names are matched as given.
 */
#include "demo_service/RecordedRequest.hpp"

#include <algorithm>
#include <cctype>

namespace demo_service {
namespace {

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<std::string> first(const std::multimap<std::string, std::string>& items,
                                 const std::string& key) {
    auto found = items.find(key);
    if (found == items.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    return first(headers, lowered(name));
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    return first(queryItems, std::string(name));
}

// Drops the port and lowers the case: "API.example:8443" gives "api.example". A bracketed IPv6
// address keeps its brackets, as its own colons must not be taken for the port's; without a
// closing bracket the text is kept whole.
std::string RecordedRequest::hostName() const {
    std::string name = host;
    if (!name.empty() && name.front() == '[') { // [::1]:443
        auto close = name.find(']');
        name = close == std::string::npos ? name : name.substr(0, close + 1);
    } else if (auto colon = name.rfind(':'); colon != std::string::npos) {
        name.resize(colon);
    }
    return lowered(name);
}

std::string RecordedRequest::target() const {
    return query.empty() ? path : path + "?" + query;
}

} // namespace demo_service
