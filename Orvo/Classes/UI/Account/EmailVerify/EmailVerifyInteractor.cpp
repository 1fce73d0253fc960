#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"

#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Core/Network/Deliver.hpp"

namespace orvo {

void EmailVerifyInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(
        ApiConstant::checkEmailPhone{emailPhone},
        deliver<EmailVerifyEntity, AnswerReading::decoded>(output, &EmailVerifyPresenter::emailPhoneChecked));
}

} // namespace orvo
