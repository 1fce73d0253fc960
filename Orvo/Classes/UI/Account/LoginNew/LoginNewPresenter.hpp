#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewProtocols.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewState.hpp"

#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class LoginNewRouter;

// Forwards: the screen's actions reach the interactor (after the busy overlay) or the router, the
// interactor's answers reach the screen. Keeps LoginNewState: the dial code and where each request
// stands. Holds the screen weakly; owns interactor and router.
class LoginNewPresenter
    : public ModulePresenter<LoginNewViewProtocol, LoginNewInteractorInputProtocol, LoginNewRouter>,
      public LoginNewInteractorOutputProtocol {
public:
    const LoginNewState& state() const { return state_; }

    // The picked country's dial code, kept without "+".
    void selectPhoneCode(const std::string& phoneCode);
    // The user name a sign-in sends: a phone number loses one leading "0" and gets the dial code
    // in front; anything else goes as typed.
    std::string userName(const std::string& typed, bool isPhoneNumber) const;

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

    void loginAnswered(ApiOutcome<LoginNewEntity> outcome) override;
    void newsTokenAnswered(ApiOutcome<TrendingModel> outcome) override;
    void profileAnswered(ApiOutcome<ProfileModel> outcome) override;

private:
    void setLoading(bool show);

    LoginNewState state_;
};

} // namespace orvo
