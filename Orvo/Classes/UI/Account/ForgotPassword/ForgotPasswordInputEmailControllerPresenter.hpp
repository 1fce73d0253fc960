#pragma once

#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputEmailState.hpp"
#include "Classes/UI/Account/ForgotPassword/ForgotPasswordStep1View.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ForgotPasswordStep1Api.hpp"
#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Asks the service to send a recovery e-mail.
class ForgotPasswordInputEmailControllerPresenter : public BasePresenter<ForgotPasswordStep1View> {
public:
    explicit ForgotPasswordInputEmailControllerPresenter(ForgotPasswordStep1View* view)
        : BasePresenter(view) {}

    const ForgotPasswordInputEmailState& state() const { return state_; }

    NetworkManager<ForgotPasswordStep1Api> provider;

    // Code 0: showSuccess; any failure: showFailure with its text.
    void forgotPasswordEmail(const std::string& emailPhone);

    // The answer, then loading off; dropped once the view is gone.
    void answered(ApiOutcome<ForgotPasswordModel> outcome);

private:
    ForgotPasswordInputEmailState state_;
};

} // namespace orvo
