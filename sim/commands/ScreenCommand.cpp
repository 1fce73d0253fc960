#include "PlayerStatusLines.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/ViewTreePrinter.hpp"

namespace orvo::sim {

CommandResult screenCommand(CommandContext&, const std::string&) {
    settleScreen();
    return CommandResult::ok(platform::ViewTreePrinter::printScreen() + playerStatusLines());
}

} // namespace orvo::sim
