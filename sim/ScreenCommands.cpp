/*
 * Gives the shell the commands that drive the app as a person would and show what is on its
 * screen. Each command parses its text, works on the platform's views and returns a CommandResult;
 * wrong usage or a missing target comes back as a failure. settleScreen ties them together: tap,
 * scroll, screen and screenshot call it first so that they work on the current state, and commands
 * that change something call it afterwards so that the next one finds the outcome.
 */
#include "ScreenCommands.hpp"

#include "PlayerStatusLines.hpp"
#include "RemoteCommand.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UITabBarController.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "platform/uikit/ViewRenderer.hpp"
#include "platform/uikit/ViewTreePrinter.hpp"

#include <cstdlib>
#include <sstream>

namespace orvo::sim {
namespace {

using namespace platform;

// How long a scripted swipe lasts: a drag of d points lets go at d / 200 points per millisecond.
constexpr double swipeMilliseconds = 200;

std::optional<double> parseNumber(const std::string& text) {
    // For an empty text strtod converts nothing and leaves end at the start, which is also the
    // text's end, so the test below would take it for a 0.
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "12px" stops at the p and gives none.
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

CommandResult tap(const std::string& argument) {
    std::string target = unquote(argument);
    if (target.empty())
        return CommandResult::failure("usage: tap TEXT|#id");
    // Work still waiting in the run loop may add or move views, so it is done before the search.
    settleScreen();
    UIView* view = ViewQuery::find(target);
    if (!view)
        return CommandResult::failure("not on screen: " + target);
    TapSimulator::tap(*view);
    settleScreen();
    return CommandResult::ok();
}

CommandResult type(const std::string& argument) {
    UIWindow* window = UIApplication::shared().keyWindow();
    UIResponder* responder = window ? window->firstResponder() : nullptr;
    std::string text = unquote(argument);
    // With no window or no responder the pointer is null, both casts give null and the command
    // ends in the failure below.
    if (auto* field = dynamic_cast<UITextField*>(responder))
        field->insertText(text);
    else if (auto* view = dynamic_cast<UITextView*>(responder))
        view->insertText(text);
    else
        return CommandResult::failure("no text field is being edited");
    settleScreen();
    return CommandResult::ok();
}

CommandResult scroll(const std::string& argument) {
    std::istringstream words(argument);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    std::string target;
    // Three words mean that the first names the view: "#list 0 -200" leaves 0 and -200 as the
    // distances. With any other count but two, dx and dy stay empty and the usage text is
    // returned.
    if (parts.size() == 3) {
        target = parts[0];
        parts.erase(parts.begin());
    }
    auto dx = parts.size() == 2 ? parseNumber(parts[0]) : std::nullopt;
    auto dy = parts.size() == 2 ? parseNumber(parts[1]) : std::nullopt;
    // The target must be an identifier here; unlike tap, scroll does not look for a view by its
    // text.
    if (!dx || !dy || (!target.empty() && target.front() != '#'))
        return CommandResult::failure("usage: scroll [#id] DX DY");
    settleScreen();
    UIScrollView* scrollView = nullptr;
    if (!target.empty()) {
        UIView* view = ViewQuery::find(target);
        if (!view)
            return CommandResult::failure("not on screen: " + target);
        scrollView = dynamic_cast<UIScrollView*>(view);
        if (!scrollView)
            return CommandResult::failure("not a scroll view: " + target);
    } else {
        // With no target, the loops keep overwriting the choice, so the last visible scroll view
        // that has scrolling enabled is used.
        for (UIWindow* window : ViewQuery::visibleWindows())
            for (UIView* view : ViewQuery::visibleViews(*window))
                if (auto* candidate = dynamic_cast<UIScrollView*>(view);
                    candidate && candidate->isScrollEnabled())
                    scrollView = candidate;
        if (!scrollView)
            return CommandResult::failure("not on screen: a scroll view");
    }
    // The second argument is the speed at release: a drag of -100 points ends at -0.5 points per
    // millisecond.
    scrollView->simulateDrag({*dx, *dy}, {*dx / swipeMilliseconds, *dy / swipeMilliseconds});
    settleScreen();
    return CommandResult::ok();
}

// The controller a person sees on top, following presentations, tabs and navigation stacks.
UIViewController* topController(UIViewController* vc) {
    // A presentation is followed before tabs and stacks because it covers them. Each step moves to
    // a controller that is not null, so the result is null only when the argument was.
    while (vc) {
        if (vc->presentedViewController())
            vc = vc->presentedViewController().get();
        else if (auto* nav = dynamic_cast<UINavigationController*>(vc); nav && nav->topViewController())
            vc = nav->topViewController();
        else if (auto* tabs = dynamic_cast<UITabBarController*>(vc); tabs && tabs->selectedViewController())
            vc = tabs->selectedViewController();
        else
            return vc;
    }
    return nullptr;
}

CommandResult back(const std::string&) {
    std::vector<UIWindow*> windows = ViewQuery::visibleWindows();
    // Windows are tried from the last to the first, and the first one with something to pop or
    // dismiss ends the command.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        UIViewController* top = topController((*it)->rootViewController().get());
        // Climbs from the top controller through its parents, so the innermost way back is used. A
        // presented navigation controller that holds only its root has nothing to pop, so it falls
        // through to the dismissal.
        for (UIViewController* vc = top; vc; vc = vc->parent()) {
            if (auto* nav = dynamic_cast<UINavigationController*>(vc);
                nav && nav->viewControllers().size() > 1) {
                nav->popViewController(true);
                settleScreen();
                return CommandResult::ok();
            }
            if (vc->presentingViewController()) {
                vc->dismiss(true);
                settleScreen();
                return CommandResult::ok();
            }
        }
    }
    return CommandResult::failure("nothing to go back to");
}

CommandResult wait(const std::string& argument) {
    auto seconds = parseNumber(unquote(argument));
    if (!seconds || *seconds < 0)
        return CommandResult::failure("usage: wait SECONDS");
    // The condition never holds, so only the time limit ends the run.
    RunLoop::main().runUntil([] { return false; }, *seconds);
    settleScreen();
    return CommandResult::ok();
}

CommandResult screenshot(const std::string& argument) {
    std::string path = unquote(argument);
    if (path.empty())
        return CommandResult::failure("usage: screenshot FILE.png");
    settleScreen();
    ViewRenderer renderer;
    // An empty text from writePng stands for success.
    std::string error = renderer.writePng(renderer.renderScreen(), path);
    if (!error.empty())
        return CommandResult::failure("screenshot failed: " + error);
    return CommandResult::ok();
}

} // namespace

// A static inside a function is created at its first use, so the hook can be set at any point of
// the start-up. Reader and setter share this one object.
static std::function<void()>& settleHook() {
    static std::function<void()> hook;
    return hook;
}

// Replaces the earlier hook; an empty function turns it off.
void setSettleHook(std::function<void()> hook) {
    settleHook() = std::move(hook);
}

void settleScreen() {
    // The order matters: the run loop handles work that is ready, without waiting, then the hook
    // runs, and the flush comes last to commit the view changes that either of them made.
    RunLoop::main().runOnce(0);
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (settleHook()) {
        settleHook()();
    }
    CATransaction::flush();
}

void registerScreenCommands(Shell& shell) {
    shell.registerCommand("screen", "screen                 the visible views as an outline",
                          [](const std::string&) {
                              settleScreen();
                              return CommandResult::ok(ViewTreePrinter::printScreen() + playerStatusLines());
                          });
    shell.registerCommand("tap", "tap TEXT|#id           tap the view with that text or identifier", tap);
    shell.registerCommand("type", "type TEXT              type into the field being edited", type);
    shell.registerCommand("scroll", "scroll [#id] DX DY     swipe a scroll view by DX, DY points", scroll);
    shell.registerCommand("back", "back                   go back (pop or dismiss)", back);
    shell.registerCommand("wait", "wait SECONDS           let the app run for that long", wait);
    shell.registerCommand("screenshot", "screenshot FILE.png    save the screen as a PNG", screenshot);
    registerRemoteCommand(shell);
    shell.registerCommand("quit", "quit                   leave", [](const std::string&) {
        // The command leaves nothing itself; it sets a flag in its result for the caller to act
        // on.
        CommandResult result = CommandResult::ok();
        result.quit = true;
        return result;
    });
    // Holds the shell by reference, so the shell must outlive the command. The list is asked for
    // when help runs, so it can include commands registered later.
    shell.registerCommand("help", "help                   list the commands",
                          [&shell](const std::string&) { return CommandResult::ok(shell.help()); });
}

} // namespace orvo::sim
