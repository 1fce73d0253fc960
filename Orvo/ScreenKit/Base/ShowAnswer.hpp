#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <functional>

namespace orvo {

// The usual end of a presenter's request: the view shows the failure's text, or `show` draws the
// model (`show(view, model)`); then the loading step ends if the view is still there after
// drawing. An answer that finds no view is dropped.
template <class View, class Model, class Show>
void showAnswer(const BasePresenter<View>& presenter, const ApiOutcome<Model>& outcome, Show show) {
    auto* page = presenter.view();
    if (!page) {
        return;
    }
    if (const ApiFailure* failure = outcome.failure()) {
        page->showFailure(failure->message);
    } else {
        std::invoke(show, *page, *outcome.model());
    }
    if (auto* still = presenter.view()) {
        still->finishLoading();
    }
}

} // namespace orvo
