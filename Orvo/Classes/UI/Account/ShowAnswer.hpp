#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <utility>

namespace orvo {

// What the older account screens show of an answer: the failure's text (showFailure), or what
// `success(view, model)` shows; loading off last. Nothing once the view has gone, and each step
// looks for it again, since one may close the screen.
template <class View, class Model, class Success>
void showAnswer(View* view, const ApiOutcome<Model>& outcome, Success&& success) {
    const platform::WeakRef<View> weak(view);
    if (view == nullptr) {
        return;
    }
    if (const auto* failure = outcome.failure()) {
        view->showFailure(failure->message);
    } else {
        std::forward<Success>(success)(*view, *outcome.model());
    }
    if (auto* still = weak.get()) {
        still->finishLoading();
    }
}

} // namespace orvo
