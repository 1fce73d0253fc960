#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"

#include "Classes/UI/Account/AccountAnswer.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"

namespace orvo {

void PasswordVerifyInteractor::forgotPassword(const std::string& username, const std::string& password,
                                              const std::string& otp, const std::string& phoneCode) {
    provider.request(ApiConstant::forgotPassword{username, password, otp, phoneCode},
                     deliverDecoded<PasswordVerifyEntity>(output,
                                                          &PasswordVerifyPresenter::didReceiveForgotPassword,
                                                          &PasswordVerifyPresenter::didFailForgotPassword));
}

} // namespace orvo
