#pragma once

#include "ScreenKit/Base/WebPageState.hpp"

namespace orvo {

// What the web profile shows: the profile page of the stored session and how its load went last.
struct UsersTalentState {
    WebPageState page;
};

} // namespace orvo
