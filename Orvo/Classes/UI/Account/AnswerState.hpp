#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// An answer as an account presenter keeps it when it judges the status block itself: the
// failure's text, the refusal's text (`refusal`, which the presenter reads from the record), or
// the accepted record.
template <class Model>
LoadState<Model> answerState(const ApiOutcome<Model>& outcome, const std::optional<std::string>& refusal) {
    if (const ApiFailure* failure = outcome.failure()) {
        return LoadState<Model>::failed(failure->message);
    }
    if (refusal) {
        return LoadState<Model>::failed(*refusal);
    }
    return LoadState<Model>::loaded(*outcome.model());
}

} // namespace orvo
