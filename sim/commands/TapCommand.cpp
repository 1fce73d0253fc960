#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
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
    const auto& opened = platform::UIApplication::shared().openedURLs();
    const std::size_t openedBefore = opened.size();
    platform::TapSimulator::tap(*view);
    settleScreen();
    // An address handed to the system leaves the app: say where it went.
    std::string output;
    for (std::size_t i = openedBefore; i < opened.size(); ++i)
        output += (output.empty() ? "" : "\n") + std::string("opened outside the app: ") + opened[i].url;
    return CommandResult::ok(output);
}

} // namespace orvo::sim
