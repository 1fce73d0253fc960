#pragma once

#include "platform/uikit/UIView.hpp"

#include <cstring>
#include <functional>
#include <vector>

namespace platform {

// Control states (a bit set; `normal` is the empty set).
enum UIControlState : unsigned {
    normal = 0,
    highlighted = 1 << 0,
    disabled = 1 << 1,
    selected = 1 << 2,
    focused = 1 << 3,
};

// Control events (a bit set).
enum UIControlEvents : unsigned {
    touchDown = 1 << 0,
    touchDownRepeat = 1 << 1,
    touchDragInside = 1 << 2,
    touchDragOutside = 1 << 3,
    touchDragEnter = 1 << 4,
    touchDragExit = 1 << 5,
    touchUpInside = 1 << 6,
    touchUpOutside = 1 << 7,
    touchCancel = 1 << 8,
    valueChanged = 1 << 12,
    primaryActionTriggered = 1 << 13,
    editingDidBegin = 1 << 16,
    editingChanged = 1 << 17,
    editingDidEnd = 1 << 18,
    editingDidEndOnExit = 1 << 19,
    allTouchEvents = 0x00000FFF,
    allEditingEvents = 0x000F0000,
    allEvents = 0xFFFFFFFF,
};

// A view that sends actions to targets when events happen. Targets are not owned: an action whose
// target is gone is skipped. Adding the same target and action for an event twice keeps one.
// A tap on a control is `sendActions(touchUpInside)`.
class UIControl : public UIView {
public:
    using UIView::UIView;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    unsigned state() const;

    // An action method with no argument or with the sender.
    template <class T> void addTarget(T* target, void (T::*action)(), unsigned events) {
        WeakRef<T> ref(target);
        addEntry(identity(target), memberKey(action), events, [ref, action](UIControl&) {
            if (T* t = ref.get())
                (t->*action)();
        });
    }
    template <class T, class Sender> void addTarget(T* target, void (T::*action)(Sender*), unsigned events) {
        WeakRef<T> ref(target);
        addEntry(identity(target), memberKey(action), events, [ref, action](UIControl& sender) {
            if (T* t = ref.get())
                (t->*action)(dynamic_cast<Sender*>(&sender));
        });
    }
    // A closure action (not deduplicated).
    void addAction(unsigned events, std::function<void(UIControl&)> action);
    void removeTarget(const Object* target, unsigned events = allEvents);
    // How many actions are registered for any of the events.
    std::size_t actionCount(unsigned events) const;

    // Runs the actions registered for any of the events, in the order they were added.
    void sendActions(unsigned events);

private:
    struct Entry {
        const void* target;
        std::vector<unsigned char> key;
        unsigned events;
        std::function<void(UIControl&)> action;
    };

    template <class T> static const void* identity(T* target) {
        return target ? dynamic_cast<const void*>(target) : nullptr;
    }
    template <class M> static std::vector<unsigned char> memberKey(M member) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }
    void addEntry(const void* target, std::vector<unsigned char> key, unsigned events,
                  std::function<void(UIControl&)> action);

    std::vector<Entry> entries_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

} // namespace platform
