/*
 * Drives gesture recognizers from code: the simulate methods work out a location in the view and
 * pass it with a state to moveTo(), which checks that the gesture may run, stores both and calls
 * the targets. Tap and swipe go straight to ended, long press goes through began and ended, and
 * pan and pinch take the state from the caller. A false result means the step was refused and no
 * target ran.
 */
#include "platform/uikit/UIGestureRecognizer.hpp"

#include "platform/uikit/UILongPressGestureRecognizer.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIPinchGestureRecognizer.hpp"
#include "platform/uikit/UISwipeGestureRecognizer.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UIView.hpp"

#include <algorithm>

namespace platform {

void UIGestureRecognizer::removeTarget(const Object* target) {
    // Casting to const void* yields the address of the complete object, so the match works
    // whichever base class the pointer came through. A null target removes the entries whose owner
    // is null.
    const void* id = target ? dynamic_cast<const void*>(target) : nullptr;
    std::erase_if(targets_, [id](const Target& t) { return t.owner == id; });
}

CGPoint UIGestureRecognizer::location(const UIView* in) const {
    if (!view_)
        return location_;
    // The stored location is in the view's own coordinates, so it passes through window
    // coordinates on its way to the other view; a null view asks for the window position itself.
    CGPoint inWindow = view_->convert(location_, nullptr);
    return in ? in->convertFrom(inWindow, nullptr) : inWindow;
}

bool UIGestureRecognizer::moveTo(State state, CGPoint locationInView) {
    if (!enabled_ || !view_)
        return false;
    // The delegate is asked once per gesture: at began, or at ended when no began came before, as
    // with a tap.
    if (state == State::began || (state == State::ended && state_ == State::possible)) {
        if (UIGestureRecognizerDelegate* d = delegate_.get(); d && !d->gestureRecognizerShouldBegin(*this))
            return false;
    }
    state_ = state;
    location_ = locationInView;
    // Iterates over a copy because an action may add or remove targets while it runs.
    auto targets = targets_;
    for (auto& target : targets)
        target.action(*this);
    // The reset comes after the actions, so they still see the final state, and the next gesture
    // starts from possible.
    if (state == State::ended || state == State::cancelled || state == State::failed)
        state_ = State::possible;
    return true;
}

bool UITapGestureRecognizer::simulateTap() {
    UIView* v = view();
    CGRect b = v ? v->bounds() : CGRect{};
    return simulateTap({b.midX(), b.midY()});
}

bool UITapGestureRecognizer::simulateTap(CGPoint location) {
    return moveTo(State::ended, location);
}

bool UILongPressGestureRecognizer::simulateLongPress() {
    UIView* v = view();
    CGRect b = v ? v->bounds() : CGRect{};
    return simulateLongPress({b.midX(), b.midY()});
}

bool UILongPressGestureRecognizer::simulateLongPress(CGPoint location) {
    if (!moveTo(State::began, location))
        return false;
    // The state is normally began by now, so the delegate is not asked a second time.
    return moveTo(State::ended, location);
}

CGPoint UIPanGestureRecognizer::translation(const UIView* in) const {
    (void)in;
    return translation_;
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* in) {
    (void)in;
    translation_ = translation;
}

CGPoint UIPanGestureRecognizer::velocity(const UIView* in) const {
    (void)in;
    return velocity_;
}

bool UIPanGestureRecognizer::simulate(State state, CGPoint translation, CGPoint velocity) {
    translation_ = translation;
    velocity_ = velocity;
    UIView* v = view();
    CGRect b = v ? v->bounds() : CGRect{};
    // The touch is taken to start at the view's centre: in a 100 by 50 view a translation of {10,
    // 5} gives the location {60, 30}.
    return moveTo(state, {b.midX() + translation.x, b.midY() + translation.y});
}

bool UIPinchGestureRecognizer::simulate(State state, CGFloat scale) {
    scale_ = scale;
    UIView* v = view();
    CGRect b = v ? v->bounds() : CGRect{};
    return moveTo(state, {b.midX(), b.midY()});
}

bool UISwipeGestureRecognizer::simulateSwipe(UISwipeGestureRecognizerDirection stroke) {
    UIView* v = view();
    CGRect b = v ? v->bounds() : CGRect{};
    return simulateSwipe(stroke, {b.midX(), b.midY()});
}

bool UISwipeGestureRecognizer::simulateSwipe(UISwipeGestureRecognizerDirection stroke, CGPoint location) {
    // The direction is a bit mask, so one recognizer can accept several strokes; a stroke outside
    // it leaves the state untouched.
    if ((direction & stroke) == 0)
        return false;
    return moveTo(State::ended, location);
}

} // namespace platform
