#pragma once

#include "Classes/UI/Account/EmailVerify/EmailVerifyProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The recovery entry's request; the provider is this module's own.
class EmailVerifyInteractor : public EmailVerifyInteractorInputProtocol {
public:
    NetworkManager<ApiConstant> provider;

    // GET v3 /user/exist?username=…: does an account exist for the address? Any decoded answer, or
    // a transport failure or an undecodable body, goes to emailPhoneChecked.
    void checkEmailPhone(const std::string& emailPhone) override;
};

} // namespace orvo
