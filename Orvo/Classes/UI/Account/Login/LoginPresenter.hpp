#pragma once

#include "Classes/UI/Account/Login/LoginView.hpp"
#include "Core/Network/LoginApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// The older account requests of the legacy sign-in, sign-up and code screens. Every request but
// the visitor token shows loading first and ends with finishLoading, whatever the answer. Only a
// successful sign-in ("token", "login") and profile ("profile") write to the stores.
class LoginPresenter : public BasePresenter<LoginView> {
public:
    explicit LoginPresenter(LoginView* view) : BasePresenter(view) {}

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

private:
    // Shows loading, sends `request`, and hands the answer to `handle` while the view is there;
    // loading ends last.
    template <class Handle> void sendWithLoading(LoginApi request, Handle handle);
};

} // namespace orvo
