/*
 * Holds the title, title view and bar buttons for one screen, plus one callback through which the
 * bar showing them can hear of edits. Left and right buttons are kept as lists, and the
 * single-button getters are views onto the front of those lists, not separate state.
 */
#pragma once

#include "platform/uikit/UIBarButtonItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a view controller shows in the navigation bar while it is on top.
class UINavigationItem {
public:
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view);
    const std::vector<UIBarButtonItemPtr>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<UIBarButtonItemPtr> items);
    // With left_ holding A then B this gives A; an empty list gives null.
    UIBarButtonItemPtr leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
    void setLeftBarButtonItem(UIBarButtonItemPtr item);
    const std::vector<UIBarButtonItemPtr>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<UIBarButtonItemPtr> items);
    UIBarButtonItemPtr rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
    void setRightBarButtonItem(UIBarButtonItemPtr item);
    const UIBarButtonItemPtr& backBarButtonItem() const { return back_; }
    void setBackBarButtonItem(UIBarButtonItemPtr item);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);

    // The bar showing this item listens for changes.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    // Runs the callback at once, inside the caller, so a new value must be stored before this is
    // called or the listener reads the old one.
    void changed() {
        if (onChange_)
            onChange_();
    }

    std::optional<std::string> title_;
    std::shared_ptr<UIView> titleView_;
    std::vector<UIBarButtonItemPtr> left_;
    std::vector<UIBarButtonItemPtr> right_;
    UIBarButtonItemPtr back_;
    bool hidesBackButton_ = false;
    // One slot, not a list: a second listener replaces the first, and an empty function ends the
    // calls.
    std::function<void()> onChange_;
};

} // namespace platform
