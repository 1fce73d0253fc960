#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"

#include "Classes/UI/Account/ProfileField/AvailabilityCheck.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

#include <iostream>

namespace orvo {

void PhoneNumberInteractor::checkPhoneNumber(const std::string& username) {
    checkAvailability(provider, username,
                      [output = output, username](bool available, const std::string& message) {
                          if (auto presenter = output.lock()) {
                              presenter->didCheckPhoneNumber(username, available, message);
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
