/*
 * Plays taps on the visible windows as a finger would and reports what took them. A tap on a view
 * or a link is turned into a window point; frontHit finds the view touched there, and deliver
 * climbs from it through its superviews until something handles the tap. Since the point is
 * hit-tested, a view in front of the intended one can receive the tap instead. Double taps use the
 * same hit test but reach gesture recognizers only.
 */
#include "platform/uikit/TapSimulator.hpp"

#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"

#include <algorithm>

namespace platform {
namespace {

// The search starts at the superview, so the view itself is not considered; the nearest match
// wins.
template <class Container> Container* enclosing(UIView& view) {
    for (UIView* v = view.superview(); v; v = v->superview())
        if (auto* container = dynamic_cast<Container*>(v))
            return container;
    return nullptr;
}

// The first view able to use the tap ends the climb. Within one view, gesture recognizers come
// before the view's built-in behaviour. An empty result means nobody up to the root took it.
TapResult deliver(UIView& hit, CGPoint pointInWindow) {
    using Kind = TapResult::Kind;
    for (UIView* v = &hit; v; v = v->superview()) {
        for (const auto& gesture : v->gestureRecognizers()) {
            auto* tap = dynamic_cast<UITapGestureRecognizer*>(gesture.get());
            // A recognizer whose simulateTap returns false does not end the search; the next one,
            // then the view's own behaviour, gets its turn.
            if (tap && tap->isEnabled() && tap->numberOfTapsRequired == 1 &&
                tap->simulateTap(v->convertFrom(pointInWindow, nullptr)))
                return {Kind::gesture, v};
        }
        if (auto* field = dynamic_cast<UITextField*>(v)) {
            field->becomeFirstResponder();
            return {Kind::textInput, v};
        }
        if (auto* text = dynamic_cast<UITextView*>(v); text && text->isEditable()) {
            text->becomeFirstResponder();
            return {Kind::textInput, v};
        }
        // Text that is not editable takes the tap only on a link; elsewhere the climb goes on, so
        // a cell around it can still be selected.
        if (auto* text = dynamic_cast<UITextView*>(v);
            text && text->tapLink(v->convertFrom(pointInWindow, nullptr)))
            return {Kind::link, v};
        if (auto* control = dynamic_cast<UIControl*>(v)) {
            // A disabled control sends nothing yet still ends the climb, so a cell or gesture
            // behind it is not triggered.
            if (control->isEnabled()) {
                control->sendActions(touchDown);
                control->sendActions(touchUpInside | primaryActionTriggered);
            }
            return {Kind::control, v};
        }
        if (auto* cell = dynamic_cast<UICollectionViewCell*>(v)) {
            if (auto* cv = enclosing<UICollectionView>(*cell))
                if (auto path = cv->indexPathForCell(cell)) {
                    cv->userSelectItem(*path);
                    return {Kind::collectionItem, v};
                }
        }
        if (auto* cell = dynamic_cast<UITableViewCell*>(v)) {
            if (auto* table = enclosing<UITableView>(*cell))
                if (auto path = table->indexPathForCell(cell)) {
                    table->userSelectRow(*path);
                    return {Kind::tableRow, v};
                }
        }
    }
    return {};
}

// The view a finger at `point` (in `window`'s coordinates) touches: the phone hit-tests its
// windows front to back and the first that returns a view takes the touch, so a window in front
// (a full-screen presentation's see-through backdrop, a pop-up's dimming) takes what lies beneath
// it, whichever window that belongs to. A window hidden behind one that fills the screen takes no
// touch. On return `point` is in the coordinates of the window that took the touch.
UIView* frontHit(UIWindow& window, CGPoint& point) {
    const std::vector<UIWindow*> shown = ViewQuery::visibleWindows();
    if (std::find(shown.begin(), shown.end(), &window) == shown.end())
        return nullptr;
    // Windows can have different origins, so the point goes through screen coordinates. With this
    // window at y = 100, a point at y = 20 is 120 on screen, which a window at y = 50 sees as 70.
    const CGPoint onScreen{point.x + window.frame().minX(), point.y + window.frame().minY()};
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const CGPoint local{onScreen.x - (*it)->frame().minX(), onScreen.y - (*it)->frame().minY()};
        if (UIView* hit = (*it)->hitTest((*it)->convertFrom(local, nullptr))) {
            point = local;
            return hit;
        }
    }
    return nullptr;
}

} // namespace

// Aims at the middle of the part that shows, so a half-clipped view is touched where it is
// visible. A view without a window or a visible part gives an empty result.
TapResult TapSimulator::tap(UIView& view) {
    UIWindow* window = view.window();
    CGRect visible = ViewQuery::visibleRect(view);
    if (!window || visible.isEmpty())
        return {};
    return tapAt(*window, visible.center());
}

TapResult TapSimulator::tapAt(UIWindow& window, CGPoint point) {
    CGPoint inWindow = point;
    UIView* hit = frontHit(window, inWindow);
    if (!hit)
        return {};
    // Keep the views alive while the tap runs: an action may close the screen they belong to.
    std::vector<std::shared_ptr<UIView>> keep;
    for (UIView* v = hit; v; v = v->superview())
        if (auto strong = v->weak_from_this().lock())
            keep.push_back(strong);
    return deliver(*hit, inWindow);
}

TapResult TapSimulator::doubleTap(UIView& view) {
    UIWindow* window = view.window();
    CGRect visible = ViewQuery::visibleRect(view);
    if (!window || visible.isEmpty())
        return {};
    CGPoint point = visible.center();
    UIView* hit = frontHit(*window, point);
    // The climb passes over controls, text inputs and cells; only a recognizer for two taps with
    // one finger can answer.
    for (UIView* v = hit; v; v = v->superview())
        for (const auto& gesture : v->gestureRecognizers()) {
            auto* tap = dynamic_cast<UITapGestureRecognizer*>(gesture.get());
            if (tap && tap->isEnabled() && tap->numberOfTapsRequired == 2 &&
                tap->numberOfTouchesRequired == 1 && tap->simulateTap(v->convertFrom(point, nullptr)))
                return {TapResult::Kind::gesture, v};
        }
    return {};
}

TapResult TapSimulator::tapLink(const std::string& text) {
    UITextView* found = nullptr;
    CGPoint where;
    for (UIWindow* window : ViewQuery::visibleWindows())
        for (UIView* view : ViewQuery::visibleViews(*window))
            if (auto* textView = dynamic_cast<UITextView*>(view))
                if (auto point = textView->linkPoint(text)) {
                    // The search does not stop at a match, so when several text views contain the
                    // link the last one visited is tapped.
                    found = textView;
                    where = textView->convert(*point, nullptr);
                }
    if (!found || !found->window())
        return {};
    return tapAt(*found->window(), where);
}

} // namespace platform
