#pragma once

#include "platform/uikit/Object.hpp"

namespace orvo {

// Base of the presenters of the two-part screens (presenter and view, no interactor or router).
// The view creates its presenter with itself and keeps it; the presenter refers back to the view
// without owning it, so the pair forms no cycle and the presenter sees an empty `view()` once the
// screen is gone. `View` is the screen's protocol (a BaseView refinement) or the screen itself.
// A presenter is itself a platform object, so the completion of a request it sends can hold it
// weakly: `deliver<Model>(platform::WeakRef<SeasonPresenter>(this), &SeasonPresenter::seasonAnswered)`.
template <class View> class BasePresenter : public virtual platform::Object {
public:
    explicit BasePresenter(View* view) : view_(view) {}
    virtual ~BasePresenter() = default;
    BasePresenter(const BasePresenter&) = delete;
    BasePresenter& operator=(const BasePresenter&) = delete;

    // The view, or nullptr once it is gone.
    View* view() const { return view_.get(); }
    void setView(View* view) { view_ = view; }

private:
    platform::WeakRef<View> view_;
};

} // namespace orvo
