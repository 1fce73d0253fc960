#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"

#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void PasswordVerifyInteractor::forgotPassword(const std::string& username, const std::string& password,
                                              const std::string& otp, const std::string& phoneCode) {
    provider.request(ApiConstant::forgotPassword{username, password, otp, phoneCode},
                     [output = output](const kits::http::Result& result) {
                         auto outcome = readDecoded<PasswordVerifyEntity>(result);
                         auto presenter = output.lock();
                         if (!presenter) {
                             return;
                         }
                         if (const auto* failure = outcome.failure()) {
                             presenter->didFailForgotPassword(failure->message);
                         } else {
                             presenter->didReceiveForgotPassword(*outcome.model());
                         }
                     });
}

} // namespace orvo
