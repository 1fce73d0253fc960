#pragma once

#include <optional>
#include <string>

namespace orvo {

// What a player in content mode is opened with (besides the item's id and title): the address a
// plain item (id 0) plays, and the content type whose link the player fetches itself ("episode",
// "extra", "clip" or "catchup", compared exactly).
struct NPlayerContentInput {
    std::optional<std::string> urlLink;
    std::optional<std::string> contentType;
};

} // namespace orvo
