/*
 * Sends the phone-number editor's two requests and delivers their outcomes to the weakly held
 * output. The availability check passes the username along with its answer, so the receiver can
 * tell which number an answer belongs to; the country list needs no such key.
 */
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"

namespace orvo {

void PhoneNumberInteractor::checkPhoneNumber(const std::string& username) {
    provider.request(ApiConstant::checkUserExist{username},
                     deliver<PhoneNumberEntity>(
                         output, &PhoneNumberInteractorOutputProtocol::phoneNumberAnswered, username));
}

void PhoneNumberInteractor::getCountryCode() {
    countryProvider.request(ApiConstant::countryCode{},
                            deliver<CountryCodeModel, AnswerReading::decoded>(
                                output, &PhoneNumberInteractorOutputProtocol::countryCodesAnswered));
}

} // namespace orvo
