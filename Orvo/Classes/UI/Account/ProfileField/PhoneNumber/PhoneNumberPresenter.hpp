#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberProtocols.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberState.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"

#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class PhoneNumberRouter;

// Forwards the phone-number editor's requests and answers, and its moves.
class PhoneNumberPresenter
    : public ModulePresenter<PhoneNumberViewProtocol, PhoneNumberInteractorInputProtocol, PhoneNumberRouter>,
      public PhoneNumberInteractorOutputProtocol {
public:
    const PhoneNumberState& state() const { return state_; }

    // The dialling code the editor opens with; called by the factory.
    void open(std::string phoneCode);
    // A country picked (or the stored "ID" read as Indonesia's code).
    void choosePhoneCode(std::string phoneCode);

    void checkPhoneNumber(const std::string& username);
    // The number on screen changed (or was cleared): it is not known to be free.
    void numberChanged();
    // The service's answer for the number on screen.
    void numberAnswered(bool available);
    void getCountryCode();
    // The answer of the check for `username`, read as an Availability.
    void phoneNumberAnswered(const std::string& username, ApiOutcome<PhoneNumberEntity> outcome) override;
    void didCheckPhoneNumber(const std::string& username, bool available, const std::string& message);
    // The country list; a transport failure is printed, an undecodable list ignored.
    void countryCodesAnswered(ApiOutcome<CountryCodeModel> outcome) override;
    void goToCountryCode(DidSelectCodeDelegate* delegate);
    // The code step with "edit-profile": the number as typed (leading zeros kept) and its code.
    void goToVerify(const std::string& username, const std::string& phoneCode,
                    const std::string& nationalNumber);

private:
    PhoneNumberState state_;
};

} // namespace orvo
