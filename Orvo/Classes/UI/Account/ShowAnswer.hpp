#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"
#include "platform/uikit/Object.hpp"

#include <utility>

namespace orvo {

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
