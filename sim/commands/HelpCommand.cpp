/*
 * Answers with the help text that the shell itself supplies.
 */
#include "commands/Commands.hpp"

namespace orvo::sim {

CommandResult helpCommand(CommandContext& context, const std::string&) {
    return CommandResult::ok(context.shell.help());
}

} // namespace orvo::sim
