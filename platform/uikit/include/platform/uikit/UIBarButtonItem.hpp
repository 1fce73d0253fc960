/*
 * Describes one bar item as plain data plus a single stored action. Title, image, system item and
 * custom view live in separate fields, and setting one does not clear the others. The inline
 * setters only store their value and notify nobody. setTarget and setAction both write the same
 * action slot, which performAction serves when a tap arrives.
 */
#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class UIBarButtonItemStyle { plain, done };
enum class UIBarButtonSystemItem { done, cancel, edit, save, add, flexibleSpace, fixedSpace };

// An item of a navigation bar or toolbar: a title or image with a target and action, or a custom
// view. Bars show it as a button; a tap on that button performs the action.
class UIBarButtonItem : public virtual Object {
public:
    UIBarButtonItem() = default;
    UIBarButtonItem(std::string title, UIBarButtonItemStyle style)
        : title_(std::move(title)), style_(style) {}
    explicit UIBarButtonItem(UIImagePtr image, UIBarButtonItemStyle style = UIBarButtonItemStyle::plain)
        : image_(std::move(image)), style_(style) {}
    explicit UIBarButtonItem(std::shared_ptr<UIView> customView) : customView_(std::move(customView)) {}
    explicit UIBarButtonItem(UIBarButtonSystemItem systemItem);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const UIImagePtr& image() const { return image_; }
    void setImage(UIImagePtr image) { image_ = std::move(image); }
    UIBarButtonItemStyle style() const { return style_; }
    void setStyle(UIBarButtonItemStyle style) { style_ = style; }
    // Has a value only for an item built from a system item, as there is no setter for it.
    std::optional<UIBarButtonSystemItem> systemItem() const { return systemItem_; }
    const std::shared_ptr<UIView>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<UIView> view) { customView_ = std::move(view); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::optional<UIColor>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<UIColor> color) { tintColor_ = color; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    CGFloat width() const { return width_; }
    void setWidth(CGFloat width) { width_ = width; }
    void setTitleTextAttributes(TextAttributes attributes, unsigned state) {
        // Keyed by the exact state value: a second call for the same state replaces the earlier
        // attributes, and other states keep theirs.
        titleAttributes_[state] = attributes;
    }
    std::optional<TextAttributes> titleTextAttributes(unsigned state) const;

    // The action; the target is not owned.
    template <class T> void setTarget(T* target, void (T::*action)(UIBarButtonItem*)) {
        // The closure holds a WeakRef rather than the raw pointer, so a tap after the target is
        // destroyed does nothing instead of calling into freed memory. T must derive from Object,
        // since WeakRef takes its lifetime token from there.
        WeakRef<T> ref(target);
        action_ = [ref, action](UIBarButtonItem& item) {
            if (T* t = ref.get())
                (t->*action)(&item);
        };
    }
    void setAction(std::function<void(UIBarButtonItem&)> action) { action_ = std::move(action); }
    // Tells only that a callable is stored. After setTarget it stays true even when the target was
    // null or has since been destroyed.
    bool hasAction() const { return static_cast<bool>(action_); }
    // What a tap does.
    void performAction();

private:
    std::optional<std::string> title_;
    UIImagePtr image_;
    UIBarButtonItemStyle style_ = UIBarButtonItemStyle::plain;
    std::optional<UIBarButtonSystemItem> systemItem_;
    std::shared_ptr<UIView> customView_;
    int tag_ = 0;
    std::optional<UIColor> tintColor_;
    bool enabled_ = true;
    CGFloat width_ = 0;
    std::map<unsigned, TextAttributes> titleAttributes_;
    // The last call to setTarget or setAction wins; passing an empty function to setAction removes
    // the action.
    std::function<void(UIBarButtonItem&)> action_;
};

using UIBarButtonItemPtr = std::shared_ptr<UIBarButtonItem>;

} // namespace platform
