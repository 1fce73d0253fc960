#pragma once

#include <cstdint>
#include <optional>

namespace orvo {

// The show-more footer under a vertical lineup: `isShow` gives it its space, `isHidden` hides its
// button.
struct HomeVerticalCollectionFooterEntity {
    std::optional<std::int64_t> id;
    std::optional<bool> isShow;
    std::optional<bool> isHidden;

    bool operator==(const HomeVerticalCollectionFooterEntity&) const = default;
};

} // namespace orvo
