#pragma once

#include "platform/uikit/Geometry.hpp"

#include <string>

namespace platform {

class UIView;
class UIWindow;

// What a simulated tap reached.
struct TapResult {
    enum class Kind { nothing, control, gesture, collectionItem, tableRow, textInput, link };
    Kind kind = Kind::nothing;
    // The view that took the tap (it may be gone once the tap has closed its screen).
    // The view that took the tap; it may be gone once the tap has closed its screen.
    UIView* receiver = nullptr;
};

// A finger's tap, as the phone delivers it: the windows are hit-tested front to back and the first
// that finds a view under the point takes the touch (a window in front takes it even where it shows
// the one behind);
// from there up the responder chain the first of these takes the tap: an enabled tap recogniser
// (it fires), a control (touch-up-inside; a disabled one swallows the tap), a collection or table
// cell (the item is selected as by a person), a text field or view (it becomes first responder), a
// link in a text view that is not editable (UITextView::tapLink).
class TapSimulator {
public:
    // A tap at the centre of the visible part of `view`.
    static TapResult tap(UIView& view);
    // A tap at `point` in `window`'s coordinates.
    static TapResult tapAt(UIWindow& window, CGPoint point);
    // Two quick taps of one finger at the centre of the visible part of `view`: the first enabled
    // tap recogniser that needs two taps of one touch, from the view under the point up the
    // responder chain, fires; nothing else takes a double tap.
    static TapResult doubleTap(UIView& view);
    // A tap on the front-most visible link run whose text is `text`, in any visible window.
    static TapResult tapLink(const std::string& text);
};

} // namespace platform
