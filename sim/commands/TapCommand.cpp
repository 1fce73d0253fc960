#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/ViewQuery.hpp"

namespace orvo::sim {

CommandResult tapCommand(CommandContext&, const std::string& argument) {
    std::string target = unquote(argument);
    if (target.empty())
        return CommandResult::failure("usage: tap TEXT|#id");
    settleScreen();
    platform::UIView* view = platform::ViewQuery::find(target);
    if (!view)
        return CommandResult::failure("not on screen: " + target);
    platform::TapSimulator::tap(*view);
    settleScreen();
    return CommandResult::ok();
}

} // namespace orvo::sim
