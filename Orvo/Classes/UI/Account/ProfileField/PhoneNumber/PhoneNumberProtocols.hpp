#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <string>

namespace orvo {

class PhoneNumberInteractorOutputProtocol;

// What the phone-number editor shows of its requests, besides a save's course. The presenter
// holds it weakly.
class PhoneNumberViewProtocol : public virtual platform::Object {
public:
    virtual ~PhoneNumberViewProtocol() = default;

    // An answer for a number other than the one on screen is dropped.
    virtual void showPhoneNumberAnswer(const std::string& username, bool available,
                                       const std::string& message) = 0;
    virtual void showCountryCodes(const CountryCodeModel& countries) = 0;
};

// The phone-number editor's requests. The interactor holds the presenter weakly.
class PhoneNumberInteractorInputProtocol {
public:
    virtual ~PhoneNumberInteractorInputProtocol() = default;

    std::weak_ptr<PhoneNumberInteractorOutputProtocol> output;

    // POST v3 /user/exist {"username"}: code 0 means the number is free.
    virtual void checkPhoneNumber(const std::string& username) = 0;
    // GET v1 /country_code.
    virtual void getCountryCode() = 0;
};

// The answers, on the main queue.
class PhoneNumberInteractorOutputProtocol {
public:
    virtual ~PhoneNumberInteractorOutputProtocol() = default;

    // Judged: a status code other than 0 is a failure with the status's messageClient.
    virtual void phoneNumberAnswered(const std::string& username, ApiOutcome<PhoneNumberEntity> outcome) = 0;
    // Decoded without judging the status.
    virtual void countryCodesAnswered(ApiOutcome<CountryCodeModel> outcome) = 0;
};

} // namespace orvo
