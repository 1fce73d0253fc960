#pragma once

#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileState.hpp"
#include "Classes/UI/Account/OtpEditProfile/OtpEditProfileView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/VerifyOtpModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/OtpEditProfileApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>
#include <utility>

namespace orvo {

// Asks the service for a code for the new number and checks the code typed. Every failure (a
// transport failure's description, "Internal Error", or the refusal's messageClient) goes to the
// view's showFailure; loading ends last in every case.
class OtpEditProfilePresenter : public BasePresenter<OtpEditProfileView> {
public:
    explicit OtpEditProfilePresenter(OtpEditProfileView* view) : BasePresenter(view) {}

    const OtpEditProfileState& state() const { return state_; }

    // The number the step is opened for and whether from the profile editor; called by the factory.
    void open(std::string phone, bool isFromProfile) {
        state_.phone = std::move(phone);
        state_.isFromProfile = isFromProfile;
    }

    NetworkManager<OtpEditProfileApi> provider;

    // GET /otp?phonenumber=
    void getOtp(const std::string& phone);
    // POST /user/phone {"phone", "otp"}
    void verifyOtp(const std::string& phone, const std::string& otp);

    // The answers: the failure's text or otpSent / otpVerified, then loading off. Dropped once the
    // view is gone.
    void otpAnswered(ApiOutcome<GetOtpModel> outcome);
    void verifyAnswered(ApiOutcome<VerifyOtpModel> outcome);

private:
    OtpEditProfileState state_;
};

} // namespace orvo
