#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The item a personal list opens: what the player detail page needs of it.
struct PersonalListItemRef {
    std::int64_t contentId = 0;
    std::string contentTitle;
    std::string contentType;
    std::int64_t programId = 0;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::any assetData; // the item record itself
};

// Pushes the player detail page of `item` (full-screen style, animated) from `screen`.
void pushPlayerDetail(platform::UIViewController& screen, PersonalListItemRef item);

// Presents the share sheet with `link` as its only item when it is present and not empty; says
// whether a sheet was shown.
bool presentShareSheet(platform::UIViewController& screen, const std::optional<std::string>& link);

} // namespace orvo
