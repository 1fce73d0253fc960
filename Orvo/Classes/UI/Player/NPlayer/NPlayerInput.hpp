#pragma once

#include "Core/Network/Models/NPlayerType.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// What the player is opened or embedded with. A host embeds it for a kind (`embed`); the factory
// opens it in content mode (kind `other`) for one item: the address a plain item (id 0) plays, or
// the content type whose link the player fetches itself ("episode", "extra", "clip" or
// "catchup", compared exactly).
struct NPlayerInput {
    NPlayerType kind = NPlayerType::other;
    // The host is a sub-category's page: the back button shows for every kind.
    bool fromSubCategory = false;
    std::optional<std::int64_t> itemId;
    std::optional<std::string> title;
    std::optional<std::string> urlLink;
    std::optional<std::string> contentType;
};

} // namespace orvo
