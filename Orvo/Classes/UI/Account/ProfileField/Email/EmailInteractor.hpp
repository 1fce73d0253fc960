#pragma once

#include "Classes/UI/Account/ProfileField/Email/EmailProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The e-mail editor's availability check; the provider is this module's own.
class EmailInteractor : public EmailInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    // POST v3 /user/exist {"username"}: code 0 means the address is free. The presenter gets the
    // address asked about with the verdict and the text to show (messageClient, the transport's
    // description or "Internal Error").
    void checkEmail(const std::string& address) override;
};

} // namespace orvo
