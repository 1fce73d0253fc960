/*
 * Marks the application active again, then settles the screen before the shell takes its next
 * command.
 */
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/UIApplication.hpp"

namespace orvo::sim {

CommandResult foregroundCommand(CommandContext&, const std::string&) {
    platform::UIApplication::shared().setApplicationState(platform::UIApplicationState::active);
    settleScreen();
    return CommandResult::ok();
}

} // namespace orvo::sim
