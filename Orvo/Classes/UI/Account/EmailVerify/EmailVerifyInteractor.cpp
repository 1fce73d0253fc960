#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"

#include "Classes/UI/Account/AccountAnswer.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"

namespace orvo {

void EmailVerifyInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     deliverDecoded<EmailVerifyEntity>(output, &EmailVerifyPresenter::didCheckEmailPhone,
                                                       &EmailVerifyPresenter::didFailCheck));
}

} // namespace orvo
