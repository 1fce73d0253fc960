#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Pieces of a content permalink, split at every "/" (for a web address: scheme with colon, empty
// text, host, then the path segments).

// The content id: component 7 (the fifth path segment of a web address); "0" when there are fewer
// than 8 components, "1" for empty text. Callers read it as a decimal id.
std::string permalinkIdComponent(std::string_view permalink);

// The channel number of a live-TV permalink from component 4 (the second path segment): "orvo"
// "1", "kavi" "2", "pelotv" "3", "varo" "4"; any other word unchanged; "1" for empty text or
// fewer than 5 components.
std::string channelIdFromURL(std::string_view permalink);

} // namespace orvo
