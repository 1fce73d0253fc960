#pragma once

#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class NewRegisterInteractorOutputProtocol;

// What the sign-up screen shows of the availability checks. The presenter holds it weakly.
class NewRegisterViewProtocol : public virtual platform::Object {
public:
    virtual ~NewRegisterViewProtocol() = default;
    // Queues an empty task on the main queue.
    virtual void checkFinished() = 0;
    // The decoded answer for the name the e-mail tab (`email`) or the phone tab last asked about.
    virtual void showCheckResult(bool email, const NewRegisterEntity& entity) = 0;
};

class NewRegisterInteractorInputProtocol {
public:
    virtual ~NewRegisterInteractorInputProtocol() = default;
    std::weak_ptr<NewRegisterInteractorOutputProtocol> output;
    // GET v3 /user/exist?username=: whether the e-mail address or phone number is still free.
    virtual void checkEmailPhone(const std::string& emailPhone) = 0;
};

class NewRegisterInteractorOutputProtocol {
public:
    virtual ~NewRegisterInteractorOutputProtocol() = default;
    // The answer to the check of `asked`; a failure is only written to the log.
    virtual void checkAnswered(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) = 0;
};

} // namespace orvo
