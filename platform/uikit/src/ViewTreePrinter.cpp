#include "platform/uikit/ViewTreePrinter.hpp"

#include "ImageOutline.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <cstdio>

namespace platform {
namespace {

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value == 0 ? 0.0 : value);
    return buffer;
}

// Whether the view, or something inside it, can be seen.
bool anythingVisible(const UIView& view) {
    if (!ViewQuery::isShown(view))
        return false;
    if (!ViewQuery::visibleRect(view).isEmpty())
        return true;
    for (const auto& sub : view.subviews())
        if (anythingVisible(*sub))
            return true;
    return false;
}

void print(const UIView& view, int depth, std::string& out) {
    if (!anythingVisible(view))
        return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += view.typeName();
    if (UIViewController* vc = view.owningViewController())
        out += " [" + vc->typeName() + "]";
    if (!view.accessibilityIdentifier().empty())
        out += " #" + view.accessibilityIdentifier();
    if (auto text = view.displayedText())
        out += " \"" + *text + "\"";
    out += detail::imageOutline(view);
    CGRect f = view.frame();
    out += " (" + number(f.origin.x) + "," + number(f.origin.y) + " " + number(f.size.width) + "x" +
           number(f.size.height) + ")\n";
    for (const auto& sub : view.subviews())
        print(*sub, depth + 1, out);
}

} // namespace

std::string ViewTreePrinter::print(UIView& root) {
    std::string out;
    platform::print(root, 0, out);
    return out;
}

std::string ViewTreePrinter::printScreen() {
    std::string out;
    for (UIWindow* window : ViewQuery::visibleWindows())
        platform::print(*window, 0, out);
    return out;
}

} // namespace platform
