#pragma once

#include "platform/foundation/URL.hpp"

#include <optional>
#include <string_view>

namespace orvo {

// The address a stream link or a host's direct address plays from: characters that a URL query
// may not hold are percent-encoded, escapes already in the text are kept as they are ("%2F" stays
// "%2F"), and only http(s) addresses are accepted.
std::optional<platform::URL> streamURL(std::string_view text);

} // namespace orvo
