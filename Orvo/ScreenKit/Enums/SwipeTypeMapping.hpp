#pragma once

#include "ScreenKit/Enums/SwipeType.hpp"

#include <string_view>

namespace orvo {

// The tap action for an item's content type: the case with that exact raw text ("news_tags" is
// NEWS_TAG), DEFAULT for any other text.
SwipeType swipeTypeForContentType(std::string_view contentType);

} // namespace orvo
