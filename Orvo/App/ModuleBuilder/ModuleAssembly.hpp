#pragma once

#include <memory>
#include <utility>

namespace orvo {

// The four parts of a module while a factory assembles it.
template <class Presenter> struct ModuleAssembly {
    std::shared_ptr<typename Presenter::ViewType> view;
    std::shared_ptr<typename Presenter::InteractorType> interactor;
    std::shared_ptr<typename Presenter::RouterType> router;
    std::shared_ptr<Presenter> presenter;

    // Sets the view controller's presenter, the interactor's output and the router's view
    // controller, and hands back the view controller.
    std::shared_ptr<typename Presenter::ViewType> finish() {
        view->presenter = presenter;
        interactor->output = presenter;
        router->viewController = view.get();
        return std::move(view);
    }
};

// Creates the view controller (its view is not loaded), the interactor with its providers, the
// router and the presenter, and points the presenter at the other three. Inputs go in between this
// and finish().
template <class Presenter> ModuleAssembly<Presenter> beginModule() {
    ModuleAssembly<Presenter> module;
    module.view = std::make_shared<typename Presenter::ViewType>();
    module.interactor = std::make_shared<typename Presenter::InteractorType>();
    module.router = std::make_shared<typename Presenter::RouterType>();
    module.presenter = std::make_shared<Presenter>();
    module.presenter->view = module.view.get();
    module.presenter->interactor = module.interactor;
    module.presenter->router = module.router;
    return module;
}

} // namespace orvo
