#pragma once

#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The phone-number editor's requests; the providers are this module's own.
class PhoneNumberInteractor : public PhoneNumberInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;
    NetworkManager<ApiConstant> countryProvider;

    // POST v3 /user/exist {"username"}: code 0 means the number is free. The presenter gets the
    // number asked about with the verdict and the text to show.
    void checkPhoneNumber(const std::string& username) override;
    // GET v1 /country_code; a failed or undecodable list is ignored.
    void getCountryCode() override;
};

} // namespace orvo
