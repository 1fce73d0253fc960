/*
 * Maps content-type text to a swipe type, replacing a failed lookup with the default.
 */
#include "ScreenKit/Enums/SwipeTypeMapping.hpp"

namespace orvo {

SwipeType swipeTypeForContentType(std::string_view contentType) {
    return swipeType(contentType).value_or(SwipeType::DEFAULT);
}

} // namespace orvo
