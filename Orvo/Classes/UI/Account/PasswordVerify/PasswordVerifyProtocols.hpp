#pragma once

#include "Classes/UI/Account/PasswordVerify/Model/PasswordVerifyEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class PasswordVerifyInteractorOutputProtocol;

// What the recovery's new-password step shows of its request. The presenter holds it weakly.
class PasswordVerifyViewProtocol : public virtual platform::Object {
public:
    virtual ~PasswordVerifyViewProtocol() = default;

    // The busy overlay, on the next turn of the main queue.
    virtual void setLoading(bool show) = 0;
    // The service refused the new password: the "Forgot Password" pop-up with its messageServer
    // (empty without a status block).
    virtual void showRefusal(const std::string& message) = 0;
    // A transport failure or an undecodable answer: its text under the second field.
    virtual void showError(const std::string& message) = 0;
};

// The recovery's last request. The interactor holds the presenter weakly.
class PasswordVerifyInteractorInputProtocol {
public:
    virtual ~PasswordVerifyInteractorInputProtocol() = default;

    std::weak_ptr<PasswordVerifyInteractorOutputProtocol> output;

    // POST v3 /forgot-password {"username", "new_password", "otp", "phone_code"}.
    virtual void forgotPassword(const std::string& username, const std::string& password,
                                const std::string& otp, const std::string& phoneCode) = 0;
};

// The answer, on the main queue: any decoded answer, or the transport's description or
// "Internal Error".
class PasswordVerifyInteractorOutputProtocol {
public:
    virtual ~PasswordVerifyInteractorOutputProtocol() = default;

    virtual void forgotPasswordAnswered(ApiOutcome<PasswordVerifyEntity> outcome) = 0;
};

} // namespace orvo
