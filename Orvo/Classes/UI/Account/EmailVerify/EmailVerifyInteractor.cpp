/*
 * Sends the account check for one address and has deliver route the typed outcome to
 * emailPhoneChecked on the module's output.
 */
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void EmailVerifyInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     deliver<EmailVerifyEntity, AnswerReading::decoded>(
                         output, &EmailVerifyInteractorOutputProtocol::emailPhoneChecked));
}

} // namespace orvo
