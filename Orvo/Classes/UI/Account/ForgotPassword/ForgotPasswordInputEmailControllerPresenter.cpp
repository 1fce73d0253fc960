#include "Classes/UI/Account/ForgotPassword/ForgotPasswordInputEmailControllerPresenter.hpp"

#include "Classes/UI/Account/LegacyRequest.hpp"
#include "Core/Network/Models/ForgotPasswordModel.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"

namespace orvo {

void ForgotPasswordInputEmailControllerPresenter::forgotPasswordEmail(const std::string& emailPhone) {
    sendShowingLoading<ForgotPasswordModel, ForgotPasswordStep1View>(
        provider,
        ForgotPasswordStep1Api(
            ForgotPasswordStep1Api::forgotPasswordEmail{emailPhone, currentDeviceId(), "ios"}),
        view(), [](ForgotPasswordStep1View& screen, ForgotPasswordModel&&) { screen.showSuccess(); });
}

} // namespace orvo
