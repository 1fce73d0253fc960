#pragma once

#include "Classes/UI/Account/Interest/Model/InterestModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// What the genre-list presenter knows: the genres it was answered. (The older registration it also
// sends only moves its screen on; nothing of it is kept.)
struct InterestState {
    LoadState<InterestModel> genres = LoadState<InterestModel>::loading();
};

} // namespace orvo
