#pragma once

#include "ScreenKit/Base/WebPageState.hpp"

namespace orvo {

// What the web search shows: the search page it was opened at and how its load went last.
struct SearchTalentState {
    WebPageState page;
};

} // namespace orvo
