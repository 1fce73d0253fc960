#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <utility>

namespace orvo {

// The usual end of a request a screen shows: the view shows the failure's text, or `show` draws
// the model (`show(view, model)`); then the loading step ends if the view is still there after
// drawing (drawing may close the screen). An answer that finds no view is dropped.
template <class View, class Model, class Show>
void showAnswer(View* view, const ApiOutcome<Model>& outcome, Show show) {
    if (view == nullptr) {
        return;
    }
    const platform::WeakRef<View> weak(view);
    if (const ApiFailure* failure = outcome.failure()) {
        view->showFailure(failure->message);
    } else {
        std::invoke(show, *view, *outcome.model());
    }
    if (auto* still = weak.get()) {
        still->finishLoading();
    }
}

// The same for a presenter's own view.
template <class View, class Model, class Show>
void showAnswer(const BasePresenter<View>& presenter, const ApiOutcome<Model>& outcome, Show show) {
    showAnswer(presenter.view(), outcome, std::move(show));
}

} // namespace orvo
