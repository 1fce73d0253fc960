/*
 * Turns an authorization rule into request headers by looking up the stored credential on each
 * call.
 */
#include "Core/Network/AuthorizationRule.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <optional>
#include <string>

namespace orvo {

namespace {

// A stored credential that can be sent: present and not the empty text.
std::optional<std::string> usable(const DefaultsKey<std::string>& key) {
    auto value = Defaults::get(key);
    // Empty text counts as absent, so an empty "loginNew" also falls back to the token under
    // loginNewOrToken.
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> credential(AuthorizationRule rule) {
    switch (rule) {
    case AuthorizationRule::token:
        return usable(DefaultsKeys::token);
    case AuthorizationRule::loginNew:
        return usable(DefaultsKeys::loginNew);
    // The token gates this case: with only "loginNew" stored, no header is sent. With both stored,
    // "loginNew" wins.
    case AuthorizationRule::loginNewOrToken: {
        auto token = usable(DefaultsKeys::token);
        if (!token) {
            return std::nullopt;
        }
        auto loginNew = usable(DefaultsKeys::loginNew);
        return loginNew ? loginNew : token;
    }
    case AuthorizationRule::none:
        return std::nullopt;
    }
    // Reached only when the rule holds a value outside the named enumerators, since each of those
    // returns above.
    return std::nullopt;
}

} // namespace

kits::http::Headers authorizationHeaders(AuthorizationRule rule) {
    kits::http::Headers headers;
    if (auto value = credential(rule)) {
        headers.emplace("Authorization", std::move(*value));
    }
    return headers;
}

} // namespace orvo
