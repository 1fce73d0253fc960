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

// What the older account modules' pages show of an answer whose status they judge themselves:
// loading off (`setLoading(false)`), then the failure's text (showError) or the decoded answer
// (`show`). Nothing once the page has gone.
template <class Page, class Model>
void showJudgedAnswer(Page* page, const ApiOutcome<Model>& outcome, void (Page::*setLoading)(bool),
                      void (Page::*show)(const Model&)) {
    if (page == nullptr) {
        return;
    }
    (page->*setLoading)(false);
    if (const auto* failure = outcome.failure()) {
        page->showError(failure->message);
    } else {
        (page->*show)(*outcome.model());
    }
}

} // namespace orvo
