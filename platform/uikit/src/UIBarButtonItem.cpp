/*
 * Fills bar button items from system kinds, runs their actions, and stores what a navigation item
 * shows. The navigation item's setters share one pattern: they store the value and then call
 * changed, so whoever listens there reads the new state.
 */
#include "platform/uikit/UIBarButtonItem.hpp"

#include "platform/uikit/UINavigationItem.hpp"

namespace platform {

UIBarButtonItem::UIBarButtonItem(UIBarButtonSystemItem systemItem) : systemItem_(systemItem) {
    // Done and save also take the done style; the two space kinds have no title.
    switch (systemItem) {
    case UIBarButtonSystemItem::done:
        title_ = "Done";
        style_ = UIBarButtonItemStyle::done;
        break;
    case UIBarButtonSystemItem::cancel:
        title_ = "Cancel";
        break;
    case UIBarButtonSystemItem::edit:
        title_ = "Edit";
        break;
    case UIBarButtonSystemItem::save:
        title_ = "Save";
        style_ = UIBarButtonItemStyle::done;
        break;
    case UIBarButtonSystemItem::add:
        title_ = "+";
        break;
    case UIBarButtonSystemItem::flexibleSpace:
    case UIBarButtonSystemItem::fixedSpace:
        break;
    }
}

std::optional<TextAttributes> UIBarButtonItem::titleTextAttributes(unsigned state) const {
    // The lookup is exact: attributes set for the normal state are not used as a fallback for
    // another state.
    auto it = titleAttributes_.find(state);
    if (it == titleAttributes_.end())
        return std::nullopt;
    return it->second;
}

void UIBarButtonItem::performAction() {
    if (enabled_ && action_) {
        // The copy lets the action replace or clear itself while it is running.
        auto action = action_;
        action(*this);
    }
}

void UINavigationItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    changed();
}

void UINavigationItem::setTitleView(std::shared_ptr<UIView> view) {
    titleView_ = std::move(view);
    changed();
}

void UINavigationItem::setLeftBarButtonItems(std::vector<UIBarButtonItemPtr> items) {
    left_ = std::move(items);
    changed();
}

void UINavigationItem::setLeftBarButtonItem(UIBarButtonItemPtr item) {
    // The single-item setter replaces the whole list, and null leaves it empty instead of storing
    // a null entry.
    left_.clear();
    if (item)
        left_.push_back(std::move(item));
    changed();
}

void UINavigationItem::setRightBarButtonItems(std::vector<UIBarButtonItemPtr> items) {
    right_ = std::move(items);
    changed();
}

void UINavigationItem::setRightBarButtonItem(UIBarButtonItemPtr item) {
    // Clears the right side in the same way, so null removes what was there.
    right_.clear();
    if (item)
        right_.push_back(std::move(item));
    changed();
}

void UINavigationItem::setBackBarButtonItem(UIBarButtonItemPtr item) {
    back_ = std::move(item);
    changed();
}

void UINavigationItem::setHidesBackButton(bool hides) {
    hidesBackButton_ = hides;
    changed();
}

} // namespace platform
