#pragma once

#include "platform/uikit/Object.hpp"

#include <memory>

namespace orvo {

// The shared shape of a screen module's parts. The view controller owns its presenter; the
// presenter owns interactor and router; the ways back are weak, so the caller's reference to the
// view controller keeps the module alive and dropping it frees every part.

// A presenter over the view controller `View`, with its interactor and router.
template <class View, class Interactor, class Router> class ModulePresenter {
public:
    using ViewType = View;
    using InteractorType = Interactor;
    using RouterType = Router;

    platform::WeakRef<View> view;
    std::shared_ptr<Interactor> interactor;
    std::shared_ptr<Router> router;
};

// An interactor that reports to `Output` (the module's presenter).
template <class Output> class ModuleInteractor {
public:
    std::weak_ptr<Output> output;
};

template <class Presenter, class View, class Interactor> struct ModuleAssembly;

// What only a module's assembly can make: a view controller that keeps its presenter private
// takes it through `attach(presenter, ModuleKey)`, so no other code can hand it another.
class ModuleKey {
    ModuleKey() = default;
    template <class Presenter, class View, class Interactor> friend struct ModuleAssembly;
};

// A router that navigates from the view controller `View`.
template <class View> class ModuleRouter {
public:
    platform::WeakRef<View> viewController;
};

} // namespace orvo
