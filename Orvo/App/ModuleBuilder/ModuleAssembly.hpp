#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>
#include <utility>

namespace orvo {

// The four parts of a module while a factory assembles it. `View` and `Interactor` are the
// concrete classes; the presenter may know them only by the module's protocols.
template <class Presenter, class View = typename Presenter::ViewType,
          class Interactor = typename Presenter::InteractorType>
struct ModuleAssembly {
    std::shared_ptr<View> view;
    std::shared_ptr<Interactor> interactor;
    std::shared_ptr<typename Presenter::RouterType> router;
    std::shared_ptr<Presenter> presenter;

    // Sets the view controller's presenter (through its `attach` where it keeps it private), the
    // interactor's output and the router's view controller, and hands back the view controller.
    std::shared_ptr<View> finish() {
        if constexpr (requires { view->attach(presenter, ModuleKey{}); }) {
            view->attach(presenter, ModuleKey{});
        } else {
            view->presenter = presenter;
        }
        interactor->output = presenter;
        router->viewController = view.get();
        return std::move(view);
    }
};

// Creates the view controller (its view is not loaded), the interactor with its providers, the
// router and the presenter, and points the presenter at the other three. Inputs go in between this
// and finish(). A presenter that holds its view and interactor by protocol names the concrete
// classes: beginModule<XPresenter, XViewController, XInteractor>().
template <class Presenter, class View = typename Presenter::ViewType,
          class Interactor = typename Presenter::InteractorType>
ModuleAssembly<Presenter, View, Interactor> beginModule() {
    ModuleAssembly<Presenter, View, Interactor> module;
    module.view = std::make_shared<View>();
    module.interactor = std::make_shared<Interactor>();
    module.router = std::make_shared<typename Presenter::RouterType>();
    module.presenter = std::make_shared<Presenter>();
    module.presenter->view = module.view.get();
    module.presenter->interactor = module.interactor;
    module.presenter->router = module.router;
    return module;
}

} // namespace orvo
