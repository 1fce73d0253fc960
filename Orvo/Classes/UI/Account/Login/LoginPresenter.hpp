#pragma once

#include "Classes/UI/Account/Login/LoginState.hpp"
#include "Classes/UI/Account/Login/LoginView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/LoginApi.hpp"
#include "Core/Network/Models/LoginModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/Models/ResendVerifyEmailModel.hpp"
#include "Core/Network/Models/TrendingModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// The older account requests of the legacy sign-in, sign-up and code screens. Every request but
// the visitor token shows loading first and ends with finishLoading, whatever the answer. Only a
// successful sign-in ("token", "login") and profile ("profile") write to the stores.
class LoginPresenter : public BasePresenter<LoginView> {
public:
    explicit LoginPresenter(LoginView* view) : BasePresenter(view) {}

    const LoginState& state() const { return state_; }

    NetworkManager<LoginApi> provider;

    // A visitor token for visitorSuccess, whatever its status; failures are only printed.
    void getVisitorToken();
    // Code 0 stores the sign-in; code 8 is an account not verified yet; anything else is a failure
    // (its messageClient, "" without a status block, "Internal Error", or the transport's text).
    void login(const std::string& username, const std::string& password);
    // Stores the profile of code 0; any other answer is a failure.
    void getUserProfile();
    // Code 0 lets the sign-up go on; the record itself is dropped.
    void checkEmailPhone(const std::string& emailPhone);
    // The news token for `hostToken`; failures only end the loading.
    void postTokenNews(const std::string& hostToken);
    // Code 0 tells the screen with the address given here; anything else only ends the loading.
    void resendVerifyEmail(const std::string& email);

    void visitorAnswered(ApiOutcome<VisitorModel> outcome);
    void loginAnswered(const std::string& username, ApiOutcome<LoginNewEntity> outcome);
    void profileAnswered(ApiOutcome<ProfileModel> outcome);
    void emailPhoneAnswered(ApiOutcome<LoginModel> outcome);
    void newsTokenAnswered(ApiOutcome<TrendingModel> outcome);
    void resendVerifyEmailAnswered(const std::string& email, ApiOutcome<ResendVerifyEmailModel> outcome);

private:
    void startLoading();
    void finishLoading();
    LoginState state_;
};

} // namespace orvo
