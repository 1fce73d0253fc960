/*
 * Writes the visible part of a view tree as indented text, one line for each view, from a given
 * root or for the windows on screen. The recursive print asks anythingVisible before it writes a
 * line. Both share one path that must end in the view at hand, so a caller pushes a subview before
 * the call and pops it after.
 */
#include "platform/uikit/ViewTreePrinter.hpp"

#include "ImageOutline.hpp"
#include "VisiblePath.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <cstdio>

namespace platform {
namespace {

std::string number(double value) {
    char buffer[32];
    // Minus zero equals zero and is replaced, which keeps "-0" out of the text.
    std::snprintf(buffer, sizeof buffer, "%g", value == 0 ? 0.0 : value);
    return buffer;
}

// Whether the view the path ends in, or something inside it, can be seen.
bool anythingVisible(const UIView& view, detail::VisiblePath& path) {
    if (!ViewQuery::isShown(view))
        return false;
    // An empty rectangle does not settle it: a subview may show outside a zero-sized parent, which
    // is then printed too.
    if (!path.visibleRect().isEmpty())
        return true;
    for (const auto& sub : view.subviews()) {
        path.push(*sub);
        const bool visible = anythingVisible(*sub, path);
        // Popped before the result is used, so an early return leaves the path as it was.
        path.pop();
        if (visible)
            return true;
    }
    return false;
}

// The view's outline and its subviews', the path ending in the view.
void print(const UIView& view, int depth, detail::VisiblePath& path, std::string& out) {
    if (!anythingVisible(view, path))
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
    for (const auto& sub : view.subviews()) {
        path.push(*sub);
        print(*sub, depth + 1, path, out);
        path.pop();
    }
}

void printTree(const UIView& root, std::string& out) {
    // The path already ends in root, and root's ancestors can still hide or clip it.
    detail::VisiblePath path = detail::VisiblePath::to(root);
    print(root, 0, path, out);
}

} // namespace

std::string ViewTreePrinter::print(UIView& root) {
    std::string out;
    printTree(root, out);
    return out;
}

std::string ViewTreePrinter::printScreen() {
    std::string out;
    for (UIWindow* window : ViewQuery::visibleWindows())
        printTree(*window, out);
    return out;
}

} // namespace platform
