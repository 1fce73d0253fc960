#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"

#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <iostream>

namespace orvo {

void PhoneNumberInteractor::checkPhoneNumber(const std::string& username) {
    provider.request(ApiConstant::checkUserExist{username},
                     [output = output, username](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "errror\n";
                         }
                         auto outcome = readAnswer<PhoneNumberEntity>(result);
                         auto presenter = output.lock();
                         if (!presenter) {
                             return;
                         }
                         if (const auto* answer = outcome.model()) {
                             presenter->didCheckPhoneNumber(username, true, answer->status.messageClient);
                         } else {
                             presenter->didCheckPhoneNumber(username, false, outcome.failure()->message);
                         }
                     });
}

void PhoneNumberInteractor::getCountryCode() {
    countryProvider.request(ApiConstant::countryCode{}, [output = output](const kits::http::Result& result) {
        if (const auto* error = result.error()) {
            std::cout << error->localizedDescription << "\n";
            return;
        }
        auto outcome = readDecoded<CountryCodeModel>(result);
        auto presenter = output.lock();
        if (presenter && outcome.model() != nullptr) {
            presenter->didLoadCountryCodes(*outcome.model());
        }
    });
}

} // namespace orvo
