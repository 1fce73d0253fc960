#pragma once

#include "Classes/UI/Account/CountryCode/CountryCodeProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

namespace orvo {

// The country list request; the provider is this module's own.
class CountryCodeInteractor : public CountryCodeInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    void getCountryCode() override;
};

} // namespace orvo
