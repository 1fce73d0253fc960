#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class EmailInteractorOutputProtocol;

// What the e-mail editor shows of its availability checks, besides a save's course. The
// presenter holds it weakly.
class EmailViewProtocol : public virtual platform::Object {
public:
    virtual ~EmailViewProtocol() = default;

    // Each on the next turn of the main queue; an answer for an address other than the one on
    // screen is dropped.
    virtual void showChecking() = 0;
    virtual void showEmailAvailable(const std::string& address, const std::string& message) = 0;
    virtual void showEmailUnavailable(const std::string& address, const std::string& message) = 0;
};

// The e-mail editor's availability check. The interactor holds the presenter weakly.
class EmailInteractorInputProtocol {
public:
    virtual ~EmailInteractorInputProtocol() = default;

    std::weak_ptr<EmailInteractorOutputProtocol> output;

    // POST v3 /user/exist {"username"}: code 0 means the address is free.
    virtual void checkEmail(const std::string& address) = 0;
};

// The answer, on the main queue, with the address it was asked about.
class EmailInteractorOutputProtocol {
public:
    virtual ~EmailInteractorOutputProtocol() = default;

    // Judged: a status code other than 0 is a failure with the status's messageClient.
    virtual void emailAnswered(const std::string& address, ApiOutcome<PhoneNumberEntity> outcome) = 0;
};

} // namespace orvo
