#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include <string>

namespace orvo {

// The presenter of a single-field editor: it starts a save with the busy overlay and hands the
// answer to the view (success: banner and close; failure: banner). `View` implements
// ProfileFieldViewProtocol.
template <class View, class Interactor, class Router>
class ProfileFieldPresenter : public ModulePresenter<View, Interactor, Router>,
                              public ProfileFieldSaveOutput {
public:
    void didSaveField(const std::string& message) override {
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(false);
            screen->showSuccess(message);
        }
    }
    void didFailSavingField(const std::string& message) override {
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(false);
            screen->showError(message);
        }
    }

protected:
    // Puts the overlay up and lets `send` ask the interactor.
    template <class Send> void startSaving(Send send) {
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(true);
        }
        if (this->interactor) {
            send(*this->interactor);
        }
    }
};

} // namespace orvo
