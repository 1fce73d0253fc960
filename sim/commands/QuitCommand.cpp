/*
 * Ends nothing itself: it hands back a success with the quit flag set.
 */
#include "commands/Commands.hpp"

namespace orvo::sim {

CommandResult quitCommand(CommandContext&, const std::string&) {
    CommandResult result = CommandResult::ok();
    result.quit = true;
    return result;
}

} // namespace orvo::sim
