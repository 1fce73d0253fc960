#pragma once

#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <vector>

namespace platform {

class UIView;
class UIGestureRecognizer;

class UIGestureRecognizerDelegate : public virtual Object {
public:
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
};

// A gesture attached to a view. There are no fingers here: tests and the simulator shell drive a
// recogniser through its states with the `simulate...` operations of each kind, and every state
// change reaches the targets, as on the phone.
class UIGestureRecognizer : public virtual Object {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    static constexpr State recognized = State::ended;

    UIGestureRecognizer() = default;
    ~UIGestureRecognizer() override = default;

    template <class T> void addTarget(T* target, void (T::*action)(UIGestureRecognizer&)) {
        WeakRef<T> ref(target);
        targets_.push_back(
            {target ? dynamic_cast<const void*>(target) : nullptr, [ref, action](UIGestureRecognizer& g) {
                 if (T* t = ref.get())
                     (t->*action)(g);
             }});
    }
    void addAction(std::function<void(UIGestureRecognizer&)> action) {
        targets_.push_back({nullptr, std::move(action)});
    }
    void removeTarget(const Object* target);

    State state() const { return state_; }
    UIView* view() const { return view_; }
    bool isEnabled() const { return enabled_; }
    // Switching a recogniser off ends a gesture it is following.
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        if (!enabled)
            state_ = State::possible;
    }
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    UIGestureRecognizerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIGestureRecognizerDelegate* delegate) { delegate_ = delegate; }

    // Where the gesture is, in the coordinates of `view` (the window's when null).
    CGPoint location(const UIView* in) const;

protected:
    // Moves to `state` and tells the targets; a disabled recogniser, or one whose delegate refuses
    // to begin, stays possible. Returns whether the state was reached.
    bool moveTo(State state, CGPoint locationInView);

private:
    friend class UIView;
    struct Target {
        const void* owner;
        std::function<void(UIGestureRecognizer&)> action;
    };

    State state_ = State::possible;
    UIView* view_ = nullptr;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    CGPoint location_;
    WeakRef<UIGestureRecognizerDelegate> delegate_;
    std::vector<Target> targets_;
};

} // namespace platform
