/*
 * Joins the media descriptions of the visible windows' layers, in window order.
 */
#include "PlayerStatusLines.hpp"

#include "platform/media/MediaStatusText.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

namespace orvo::sim {

std::string playerStatusLines() {
    std::string lines;
    for (platform::UIWindow* window : platform::ViewQuery::visibleWindows()) {
        lines += platform::describeMediaLayers(*window->layer());
    }
    // The heading is added only when some window gave text, so no players means an empty string.
    return lines.empty() ? lines : "players:\n" + lines;
}

} // namespace orvo::sim
