/*
 * Declares the network side of the one-time-code module, which the presenter calls through the
 * input protocol. Calls return nothing; results come back later through the inherited weak
 * `output`. Registration and password change share one answer type there, so the receiver has to
 * know which of them it started.
 */
#pragma once

#include "Classes/UI/Account/Verify/VerifyProtocols.hpp"
#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <string>

namespace orvo {

// The requests behind the one-time-code screen; `provider2` carries the profile change.
class VerifyInteractor : public VerifyInteractorInputProtocol {
public:
    // Carries the code request, the code check, registration and the password change.
    NetworkManager<ApiConstant> provider;
    NetworkManager<ApiConstant> provider2;

    void requestOtp(const std::string& username, const std::string& type) override;
    void verifyOtp(const std::string& username, const std::string& otp) override;
    void registerAccount(const std::string& otp, const std::string& username, const std::string& password,
                         const std::string& fullname, const std::string& dob, const std::string& gender,
                         const std::string& deviceId, const std::string& phoneCode) override;
    void changePassword(const std::string& otp, const std::string& password,
                        const std::string& repassword) override;
    void editUserProfile(const std::string& phoneNumber, const std::string& email, const std::string& otp,
                         const std::string& phoneCode) override;
};

} // namespace orvo
