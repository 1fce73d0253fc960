/*
 * Shows and hides an activity indicator on views that have opted in, with settings kept in a side
 * table rather than in the view. Setters copy a view's state, change it and store it back. Show
 * and hide test the enabled flag at once but queue the visible work on the main queue, where it
 * runs only if the view still exists.
 */
#include "Extension/Extension+UIViewLoadingIndicator.hpp"

#include "Extension/ObjectTable.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"

namespace orvo {

using namespace platform;

namespace {

struct LoadingIndicatorState {
    bool enabled = false;
    // Empty means that no style was chosen, which keeps the default in the getter alone.
    std::optional<UIActivityIndicatorViewStyle> style;
    std::shared_ptr<UIActivityIndicatorView> indicator;
};

ObjectTable<LoadingIndicatorState>& states() {
    static ObjectTable<LoadingIndicatorState> table;
    [[maybe_unused]] static const bool resets =
        platform::resetWithMainLoop([] { table = ObjectTable<LoadingIndicatorState>{}; });
    return table;
}

// Returns a copy, with defaults for an unknown view, so changing the result stores nothing;
// changeState is the way to write.
LoadingIndicatorState stateOf(const UIView& view) {
    const LoadingIndicatorState* state = states().find(view);
    return state ? *state : LoadingIndicatorState{};
}

// The table replaces whole entries, so the current state is read first; otherwise setting one
// field would reset the other two.
template <class Change> void changeState(UIView& view, Change change) {
    LoadingIndicatorState state = stateOf(view);
    change(state);
    states().set(view, std::move(state));
}

// Runs `work` on the main queue if the view is still there then.
void enqueue(UIView& view, std::function<void(UIView&)> work) {
    WeakRef<UIView> ref(&view);
    RunLoop::main().async([ref, work = std::move(work)] {
        if (UIView* v = ref.get())
            work(*v);
    });
}

} // namespace

bool isLoadingIndicatorEnabled(const UIView& view) {
    return stateOf(view).enabled;
}

void setLoadingIndicatorEnabled(UIView& view, bool enabled) {
    changeState(view, [enabled](LoadingIndicatorState& s) { s.enabled = enabled; });
}

UIActivityIndicatorViewStyle loadingIndicatorStyle(const UIView& view) {
    return stateOf(view).style.value_or(UIActivityIndicatorViewStyle::whiteLarge);
}

void setLoadingIndicatorStyle(UIView& view, UIActivityIndicatorViewStyle style) {
    changeState(view, [style](LoadingIndicatorState& s) { s.style = style; });
}

std::shared_ptr<UIActivityIndicatorView> loadingIndicator(const UIView& view) {
    if (auto stored = stateOf(view).indicator)
        return stored;
    return std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::whiteLarge);
}

void setLoadingIndicator(UIView& view, std::shared_ptr<UIActivityIndicatorView> indicator) {
    CGSize size = view.frame().size;
    // The centre is in the view's own coordinates, (100, 50) for a 200 by 100 view, and is not
    // updated when the view is resized. The indicator must not be null.
    indicator->setCenter({size.width / 2, size.height / 2});
    indicator->setHidesWhenStopped(true);
    // Capturing the parameter by reference works because changeState runs the change before it
    // returns.
    changeState(view, [&indicator](LoadingIndicatorState& s) { s.indicator = std::move(indicator); });
}

void showLoadingIndicator(UIView& view) {
    // The flag counts at the time of the call: turning it off afterwards doesn't cancel work
    // already queued.
    if (!isLoadingIndicatorEnabled(view))
        return;
    enqueue(view, [](UIView& v) {
        v.setBackgroundColor(UIColor::black());
        // The style is read when the queued work runs, so a style set between the call and that
        // moment is still used.
        auto indicator = std::make_shared<UIActivityIndicatorView>(loadingIndicatorStyle(v));
        setLoadingIndicator(v, indicator);
        if (indicator->superview() != &v)
            v.addSubview(indicator);
        indicator->startAnimating();
    });
}

void hideLoadingIndicator(UIView& view) {
    // The flag must still be on here; if it is turned off before hiding, a running indicator keeps
    // spinning.
    if (!isLoadingIndicatorEnabled(view))
        return;
    enqueue(view, [](UIView& v) {
        v.setBackgroundColor(UIColor::white());
        // Each show adds a new indicator while the state remembers only the latest, so the
        // subviews are searched instead. Stopped indicators stay as subviews, invisible through
        // hidesWhenStopped, and indicators added by other code stop too.
        for (const auto& subview : v.subviews())
            if (auto* indicator = dynamic_cast<UIActivityIndicatorView*>(subview.get()))
                indicator->stopAnimating();
    });
}

} // namespace orvo
