#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <string>

namespace orvo {

// What the news-token presenter knows: the token the news pages open with.
struct TrendingWebViewState {
    // On its way, the service's token (empty when its answer had none), or the failure's text.
    LoadState<std::string> newsToken = LoadState<std::string>::loading();
};

} // namespace orvo
