#pragma once

#include "Classes/UI/Account/EmailVerify/Model/EmailVerifyEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class EmailVerifyInteractorOutputProtocol;

// What the password-recovery entry shows of its check. The presenter holds it weakly.
class EmailVerifyViewProtocol : public virtual platform::Object {
public:
    virtual ~EmailVerifyViewProtocol() = default;

    // The busy overlay, on the next turn of the main queue.
    virtual void showLoadingView(bool show) = 0;
    // The text on the error line: an address that is neither an e-mail address nor a phone
    // number, a transport failure or an undecodable answer.
    virtual void showError(const std::string& message) = 0;
    // The service knows no such account: the error line shows, with `text` when given (else with
    // the text it had).
    virtual void showUnknownAccount(const std::optional<std::string>& text) = 0;
};

// The recovery entry's request. The interactor holds the presenter weakly.
class EmailVerifyInteractorInputProtocol {
public:
    virtual ~EmailVerifyInteractorInputProtocol() = default;

    std::weak_ptr<EmailVerifyInteractorOutputProtocol> output;

    // GET v3 /user/exist?username=…: does an account exist for the address?
    virtual void checkEmailPhone(const std::string& emailPhone) = 0;
};

// The answer, on the main queue: any decoded answer, or a transport failure or an undecodable body.
class EmailVerifyInteractorOutputProtocol {
public:
    virtual ~EmailVerifyInteractorOutputProtocol() = default;

    virtual void emailPhoneChecked(ApiOutcome<EmailVerifyEntity> outcome) = 0;
};

} // namespace orvo
