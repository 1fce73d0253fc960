#include "FrontScreen.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo::sim {
namespace {

using namespace platform;

// The back button a screen shows in its navigation bar, when the bar is on screen.
UIBarButtonItem* shownBackButton(UIViewController& vc) {
    UINavigationController* nav = vc.navigationController();
    if (!nav || nav->isNavigationBarHidden() || nav->topViewController() != &vc)
        return nullptr;
    UIBarButtonItemPtr item = vc.navigationItem().leftBarButtonItem();
    return item && item->hasAction() && item->isEnabled() ? item.get() : nullptr;
}

// Goes back from `vc` as a person would; false when this controller offers no way back.
bool goBackFrom(UIViewController& vc) {
    if (UIBarButtonItem* button = shownBackButton(vc)) {
        button->performAction();
        return true;
    }
    if (auto* nav = dynamic_cast<UINavigationController*>(&vc); nav && nav->viewControllers().size() > 1) {
        nav->popViewController(true);
        return true;
    }
    if (vc.presentingViewController()) {
        vc.dismiss(true);
        return true;
    }
    return false;
}

} // namespace

// From the screen in front outwards (its containers, then what presented them): the first back
// button shown, navigation stack to pop or presentation to dismiss.
CommandResult backCommand(CommandContext&, const std::string&) {
    settleScreen();
    for (UIViewController* vc = frontController(); vc;
         vc = vc->parent() ? vc->parent() : vc->presentingViewController()) {
        if (goBackFrom(*vc)) {
            settleScreen();
            return CommandResult::ok();
        }
    }
    return CommandResult::failure("nothing to go back to");
}

} // namespace orvo::sim
