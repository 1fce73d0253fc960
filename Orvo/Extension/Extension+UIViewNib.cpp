/*
 * Loads a view's content from the interface file named after its class and can attach it as a
 * subview. The two load functions stop the program when there is no usable view, and setupFromNib
 * relies on that; loadNibIntoSafeArea does its own loading so that it can return quietly instead.
 */
#include "Extension/Extension+UIViewNib.hpp"

#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/UILayoutGuide.hpp"

namespace orvo {

using namespace platform;

std::shared_ptr<UIView> loadViewFromNib(UIView& view) {
    auto views = UINib(view.typeName()).instantiate(&view);
    if (views.empty() || !views.front())
        fatalError("The nib " + view.typeName() + " has no view");
    return views.front();
}

std::shared_ptr<UIView> loadFromNib(UIView& view) {
    std::string name = view.typeName();
    auto views = UINib(name).instantiate(&view);
    if (views.empty() || !views.front())
        fatalError("Error loading nib with name " + name);
    return views.front();
}

void setupFromNib(UIView& view) {
    // No null check is needed, as loadFromNib doesn't return without a view. Each call loads and
    // adds another copy, so call it once per view.
    std::shared_ptr<UIView> content = loadFromNib(view);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The content must be in the view before the constraints are activated, since both sides of a
    // constraint need a common ancestor.
    view.addSubview(content);
    NSLayoutConstraint::activate({
        content->topAnchor().constraint(view.topAnchor()),
        content->bottomAnchor().constraint(view.bottomAnchor()),
        content->leftAnchor().constraint(view.leftAnchor()),
        content->rightAnchor().constraint(view.rightAnchor()),
    });
}

void loadNibIntoSafeArea(UIView& view) {
    auto views = UINib(view.typeName()).instantiate(&view);
    if (views.empty() || !views.front())
        return;
    std::shared_ptr<UIView> content = views.front();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    view.addSubview(content);
    // Safe area is matched to safe area, not edge to edge, so the content's own edges may reach
    // beyond the view's safe area while its inner layout stays within it.
    UILayoutGuide& inner = content->safeAreaLayoutGuide();
    UILayoutGuide& outer = view.safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        inner.topAnchor().constraint(outer.topAnchor()),
        inner.leftAnchor().constraint(outer.leftAnchor()),
        inner.rightAnchor().constraint(outer.rightAnchor()),
        inner.bottomAnchor().constraint(outer.bottomAnchor()),
    });
}

} // namespace orvo
