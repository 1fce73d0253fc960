#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldState.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewProtocol.hpp"

#include <string>

namespace orvo {

// The presenter of a single-field editor: it starts a save with the busy overlay, keeps where the
// save stands in ProfileFieldState and hands the answer to the view (success: banner and close;
// failure: banner). `Interactor` is the editor's request protocol.
template <class Interactor, class Router>
class ProfileFieldPresenter : public ModulePresenter<ProfileFieldViewProtocol, Interactor, Router>,
                              public ProfileFieldSaveOutput {
public:
    const ProfileFieldState& state() const { return state_; }

    void didSaveField(const std::string& message) override {
        state_.save = LoadState<std::string>::loaded(message);
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(false);
            screen->showSuccess(message);
        }
    }
    void didFailSavingField(const std::string& message) override {
        state_.save = LoadState<std::string>::failed(message);
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(false);
            screen->showError(message);
        }
    }

protected:
    // Puts the overlay up and lets `send` ask the interactor.
    template <class Send> void startSaving(Send send) {
        state_.save = LoadState<std::string>::loading();
        if (auto* screen = this->view.get()) {
            screen->showLoadingView(true);
        }
        if (this->interactor) {
            send(*this->interactor);
        }
    }

private:
    ProfileFieldState state_;
};

} // namespace orvo
