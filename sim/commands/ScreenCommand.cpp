/*
 * Settles the screen, then prints its view tree and player status lines; a checker, set in the
 * context while a script runs, turns that answer into the final one.
 */
#include "PlayerStatusLines.hpp"
#include "ScreenChecker.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/ViewTreePrinter.hpp"

namespace orvo::sim {

CommandResult screenCommand(CommandContext& context, const std::string&) {
    settleScreen();
    CommandResult answer = CommandResult::ok(platform::ViewTreePrinter::printScreen() + playerStatusLines());
    return context.checker ? context.checker->check(std::move(answer)) : answer;
}

} // namespace orvo::sim
