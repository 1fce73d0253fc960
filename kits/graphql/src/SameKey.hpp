#pragma once

#include <string_view>

namespace kits::graphql {

// True when two keys are the same text. A map or a record is searched key by key, and most keys
// differ in their length or their first or last letter: those are told apart without a call.
inline bool sameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back() && a == b));
}

} // namespace kits::graphql
