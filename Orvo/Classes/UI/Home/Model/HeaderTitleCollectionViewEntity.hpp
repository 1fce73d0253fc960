#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The title over a home section; `isContentAvailable` false collapses it.
struct HeaderTitleCollectionViewEntity {
    std::optional<std::string> title;
    std::optional<std::int64_t> id;
    std::optional<bool> isContentAvailable;

    bool operator==(const HeaderTitleCollectionViewEntity&) const = default;
};

} // namespace orvo
