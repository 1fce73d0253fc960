#include "FrontScreen.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "Classes/UI/Explore/ExploreViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <memory>

namespace orvo::sim {

// The explore tab (the genre strip over the chosen genre's grid), which no screen of the app opens,
// pushed onto the navigation of the screen in front.
CommandResult exploreTabCommand(CommandContext&, const std::string& argument) {
    if (!argument.empty()) {
        return CommandResult::failure("usage: explore-tab");
    }
    auto* front = frontController();
    auto* navigation = front ? front->navigationController() : nullptr;
    if (!navigation) {
        return CommandResult::failure("no navigation in front");
    }
    navigation->pushViewController(std::make_shared<ExploreViewController>(), false);
    settleScreen();
    return CommandResult::ok(describeFront());
}

} // namespace orvo::sim
