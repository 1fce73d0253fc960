/*
 * Requests the country list and routes the decoded answer to countryCodeAnswered on the output,
 * which is held weakly.
 */
#include "Classes/UI/Account/CountryCode/CountryCodeInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void CountryCodeInteractor::getCountryCode() {
    provider.request(ApiConstant::countryCode{},
                     deliver<CountryCodeModel, AnswerReading::decoded>(
                         output, &CountryCodeInteractorOutputProtocol::countryCodeAnswered));
}

} // namespace orvo
