#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <string>

namespace orvo {

// The news-token answer as the sign-in presenters keep it: the token (empty when the answer
// carries none), or the failure's text.
inline LoadState<std::string> newsTokenState(const ApiOutcome<TrendingModel>& outcome) {
    if (const TrendingModel* model = outcome.model()) {
        return LoadState<std::string>::loaded(model->data.newsToken.value_or(""));
    }
    return LoadState<std::string>::failed(outcome.failure()->message);
}

} // namespace orvo
