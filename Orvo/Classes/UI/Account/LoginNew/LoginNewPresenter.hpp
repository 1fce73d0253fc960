#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewProtocols.hpp"

#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class LoginNewRouter;

// Forwards: the screen's actions reach the interactor (after the busy overlay) or the router, the
// interactor's answers reach the screen. Holds the screen weakly; owns interactor and router.
class LoginNewPresenter
    : public ModulePresenter<LoginNewViewProtocol, LoginNewInteractorInputProtocol, LoginNewRouter>,
      public LoginNewInteractorOutputProtocol {
public:
    void login(const std::string& username, const std::string& password);
    // After an accepted sign-in: the news token for `hostToken` and the profile, side by side.
    void loadSession(const std::string& hostToken);

    void goToRegister();
    void goToForgotPassword();
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    void openWebPage(const std::string& title, const std::string& address);

    void requestFailed() override;
    void requestRejected(std::int64_t code, const std::string& message) override;
    void loginSucceeded() override;
    void profileLoaded() override;
    void tokenNewsLoaded(const std::string& token) override;

private:
    void setLoading(bool show);
};

} // namespace orvo
