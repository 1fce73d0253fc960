#pragma once

#include "platform/foundation/URL.hpp"

#include <optional>
#include <string_view>

namespace platform::media_detail {

// `reference` (absolute, or relative to `base` as in a playlist) as an absolute http(s) address;
// nothing when it does not form one. Addresses read from the network lead only to http(s).
std::optional<URL> resolveMediaURL(const URL& base, std::string_view reference);

} // namespace platform::media_detail
