#pragma once

#include "platform/uikit/Object.hpp"

#include <utility>

namespace orvo {

// Runs `report` on the view while it is still there; a view that has gone hears nothing. Each call
// looks again, so a report that closed the screen ends the chain.
template <class View, class Report> void tellView(const platform::WeakRef<View>& view, Report&& report) {
    if (auto* shown = view.get()) {
        std::forward<Report>(report)(*shown);
    }
}

} // namespace orvo
