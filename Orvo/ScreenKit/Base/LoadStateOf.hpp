#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/LoadState.hpp"

namespace orvo {

// An answer as a presenter keeps it: the model, or the failure's text.
template <class Model> LoadState<Model> loadStateOf(const ApiOutcome<Model>& outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        return LoadState<Model>::failed(failure->message);
    }
    return LoadState<Model>::loaded(*outcome.model());
}

} // namespace orvo
