#include "Settle.hpp"
#include "commands/Arguments.hpp"
#include "commands/Commands.hpp"

#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

namespace orvo::sim {
namespace {

using namespace platform;

// How fast a scripted swipe lets go: a drag of d points ends at d / 200 points per millisecond.
constexpr double swipeMilliseconds = 200;

// The front-most scroll view that scrolls, when no identifier names one.
UIScrollView* frontScrollView() {
    UIScrollView* found = nullptr;
    for (UIWindow* window : ViewQuery::visibleWindows())
        for (UIView* view : ViewQuery::visibleViews(*window))
            if (auto* candidate = dynamic_cast<UIScrollView*>(view);
                candidate && candidate->isScrollEnabled())
                found = candidate;
    return found;
}

} // namespace

// DX and DY are the finger's movement, as on the phone: a leftward swipe (negative DX) moves the
// content left and shows what lies to the right.
CommandResult scrollCommand(CommandContext&, const std::string& argument) {
    std::vector<std::string> parts = splitWords(argument);
    std::string target;
    if (parts.size() == 3) {
        target = parts[0];
        parts.erase(parts.begin());
    }
    auto dx = parts.size() == 2 ? parseNumber(parts[0]) : std::nullopt;
    auto dy = parts.size() == 2 ? parseNumber(parts[1]) : std::nullopt;
    if (!dx || !dy || (!target.empty() && target.front() != '#'))
        return CommandResult::failure("usage: scroll [#id] DX DY");
    settleScreen();
    UIScrollView* scrollView = nullptr;
    if (!target.empty()) {
        UIView* view = ViewQuery::find(target);
        if (!view)
            return CommandResult::failure("not on screen: " + target);
        // A finger on a view inside a scroll view drags the innermost one that scrolls.
        for (; view && !scrollView; view = view->superview())
            if (auto* candidate = dynamic_cast<UIScrollView*>(view);
                candidate && candidate->isScrollEnabled())
                scrollView = candidate;
        if (!scrollView)
            return CommandResult::failure("not in a scroll view: " + target);
    } else if (!(scrollView = frontScrollView())) {
        return CommandResult::failure("not on screen: a scroll view");
    }
    scrollView->simulateDrag({-*dx, -*dy}, {-*dx / swipeMilliseconds, -*dy / swipeMilliseconds});
    settleScreen();
    return CommandResult::ok();
}

} // namespace orvo::sim
