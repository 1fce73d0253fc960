#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <optional>
#include <string>

namespace orvo {

// An answer as a presenter keeps it when the presenter judges the status block itself: the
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

// An answer as a presenter keeps it: the model, or the failure's text.
template <class Model> LoadState<Model> loadStateOf(const ApiOutcome<Model>& outcome) {
    return answerState(outcome, std::nullopt);
}

} // namespace orvo
