#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputPasswordPresenter.hpp"

#include "Classes/UI/Account/LegacyRequest.hpp"
#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

namespace orvo {

void ForgotPasswordInputPasswordPresenter::newPassword(const std::string& otp, const std::string& password) {
    sendShowingLoading<ForgotPasswordModel, ForgotPasswordInputPasswordView>(
        provider,
        ForgotPasswordInputPasswordApi(
            ForgotPasswordInputPasswordApi::newPassword{otp, currentDeviceId(), "ios", password}),
        view(), [](ForgotPasswordInputPasswordView& screen, ForgotPasswordModel&& answer) {
            if (answer.data) {
                Defaults::set(DefaultsKeys::token, answer.data->accessToken);
            } else {
                Defaults::remove(DefaultsKeys::token);
            }
            screen.showSuccess(answer.status.messageClient);
        });
}

} // namespace orvo
