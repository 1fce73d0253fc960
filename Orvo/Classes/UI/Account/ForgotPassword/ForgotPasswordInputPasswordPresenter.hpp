#pragma once

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordState.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ForgotPasswordInputPasswordApi.hpp"
#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Sends the new password with the accepted code. Only an accepted password changes "token".
class ForgotPasswordInputPasswordPresenter : public BasePresenter<ForgotPasswordInputPasswordView> {
public:
    explicit ForgotPasswordInputPasswordPresenter(ForgotPasswordInputPasswordView* view)
        : BasePresenter(view) {}

    const ForgotPasswordInputPasswordState& state() const { return state_; }

    NetworkManager<ForgotPasswordInputPasswordApi> provider;

    // Code 0: the answer's access token becomes "token" (none removes it), then showSuccess with
    // messageClient; any failure: showFailure with its text.
    void newPassword(const std::string& otp, const std::string& password);

    // The answer, then loading off; dropped once the view is gone.
    void answered(ApiOutcome<ForgotPasswordModel> outcome);

private:
    ForgotPasswordInputPasswordState state_;
};

} // namespace orvo
