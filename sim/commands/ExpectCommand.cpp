#include "FrontScreen.hpp"
#include "ScreenSearch.hpp"
#include "Settle.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

namespace orvo::sim {
namespace {

using namespace platform;

const char* const expectUsage = "usage: expect top CLASS | expect text \"TEXT\"";

// The screen in front and the containers that show it whole: from the innermost controller out to
// the nearest navigation stack or presentation (a page inside a pager is its pager's screen too).
std::vector<UIViewController*> frontScreens() {
    std::vector<UIViewController*> screens;
    for (UIViewController* vc = frontController(); vc; vc = vc->parent()) {
        if (dynamic_cast<UINavigationController*>(vc))
            break;
        screens.push_back(vc);
        if (vc->presentingViewController() && !vc->parent())
            break;
    }
    return screens;
}

CommandResult expectTop(const std::string& className) {
    for (UIViewController* vc : frontScreens())
        if (plainTypeName(typeid(*vc)) == className)
            return CommandResult::ok();
    return CommandResult::failure("expected " + className + " on top; now: " + describeFront());
}

// A visible view shows the text, whole or as part of a longer text.
CommandResult expectText(const std::string& text) {
    if (text.empty())
        return CommandResult::failure(expectUsage);
    for (UIWindow* window : ViewQuery::visibleWindows())
        for (UIView* view : ViewQuery::visibleViews(*window))
            if (auto shown = view->displayedText(); shown && shown->find(text) != std::string::npos)
                return CommandResult::ok();
    return CommandResult::failure("expected \"" + text + "\" on screen; now: " + describeFront());
}

} // namespace

// Fails (and so stops a script) when the screen is not where the walk says it is.
CommandResult expectCommand(CommandContext&, const std::string& argument) {
    auto [what, rest] = splitFirstWord(argument);
    settleScreen();
    if (what == "top" && !rest.empty())
        return expectTop(unquote(rest));
    if (what == "text")
        return expectText(unquote(rest));
    return CommandResult::failure(expectUsage);
}

} // namespace orvo::sim
