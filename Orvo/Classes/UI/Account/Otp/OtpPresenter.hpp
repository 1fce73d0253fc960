#pragma once

#include "Classes/UI/Account/Otp/OtpState.hpp"
#include "Classes/UI/Account/Otp/OtpView.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/GetOtpModel.hpp"
#include "Core/Network/Models/LoginNewEntity.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Network/OtpApi.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

// Asks for a one-time code for a phone number and registers the account with the code typed.
// Failures (the transport's text, "Internal Error", messageClient) go to showFailure; loading ends
// after every answer. Only an accepted registration writes to the stores ("token", "login").
// Keeps where each request stands in OtpState.
class OtpPresenter : public BasePresenter<OtpView> {
public:
    explicit OtpPresenter(OtpView* view) : BasePresenter(view) {}

    NetworkManager<OtpApi> provider;

    const OtpState& state() const { return state_; }

    // The number, sign-up details and interests the step is opened with; called by the factory.
    void open(OtpInput input) { state_.opened = std::move(input); }

    void getOtp(const std::string& phoneNumber);
    // `fullName` goes out as the account's user name; `interestNames` only feed the analytics.
    void registerAccount(const std::string& emailPhone, const std::string& password,
                         const std::string& fullName, const std::string& otp,
                         const std::vector<std::int64_t>& interest,
                         const std::vector<std::string>& interestNames);

    // The code request's answer: refused with code 23, showOtpDialog; any other failure,
    // showFailure; loading off last. Dropped once the view is gone.
    void otpAnswered(ApiOutcome<GetOtpModel> outcome);
    // The registration's answer (already stored when accepted): registerSuccess, or the failure's
    // text or the refusal's messageClient; loading off last. Dropped once the view is gone.
    void registrationAnswered(ApiOutcome<LoginNewEntity> outcome);

private:
    OtpState state_;
};

} // namespace orvo
