#include "commands/Commands.hpp"

#include "platform/uikit/UIView.hpp"
#include "platform/uikit/UIViewAnimation.hpp"

namespace orvo::sim {

// Animations end at once (the shell's default) or take their time on the run loop's clock, so
// that `wait` shows what a running animation shows (a story's snap before its bar fills).
CommandResult animationsCommand(CommandContext&, const std::string& argument) {
    if (argument == "clock") {
        platform::UIView::setAnimationMode(platform::UIAnimationMode::runLoopClock);
    } else if (argument == "at-once") {
        platform::UIView::setAnimationMode(platform::UIAnimationMode::immediate);
    } else {
        return CommandResult::failure("usage: animations clock|at-once");
    }
    return CommandResult::ok();
}

} // namespace orvo::sim
