#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"

#include <optional>
#include <string>

namespace orvo {

namespace accepted {

// The status block of a model, which some models leave optional.
template <class Status> const Status* statusOf(const Status& status) {
    return &status;
}
template <class Status> const Status* statusOf(const std::optional<Status>& status) {
    return status ? &*status : nullptr;
}

} // namespace accepted

// An answer as a presenter keeps it when only status code 0 is accepted: the model, else the
// failure's text (a transport or decode failure's, or the status block's client message; empty
// for a model without a status block).
template <class Model> LoadState<Model> acceptedStateOf(const ApiOutcome<Model>& outcome) {
    std::optional<std::string> refusal;
    if (const Model* model = outcome.model()) {
        const auto* status = accepted::statusOf(model->status);
        if (status == nullptr) {
            refusal = "";
        } else if (status->code != 0) {
            refusal = status->messageClient;
        }
    }
    return answerState(outcome, refusal);
}

} // namespace orvo
