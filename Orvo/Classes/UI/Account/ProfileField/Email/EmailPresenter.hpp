#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailProtocols.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailState.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"

#include <string>

namespace orvo {

class EmailRouter;

// Forwards the e-mail editor's availability check and its answer, and the hand-over to the code
// step.
class EmailPresenter : public ModulePresenter<EmailViewProtocol, EmailInteractorInputProtocol, EmailRouter>,
                       public EmailInteractorOutputProtocol {
public:
    const EmailState& state() const { return state_; }

    void checkEmail(const std::string& address);
    // The address on screen changed (or was cleared): it is not known to be free.
    void addressChanged();
    // The service's answer for the address on screen.
    void addressAnswered(bool available);
    // The answer of the check for `address`, read as an Availability.
    void emailAnswered(const std::string& address, ApiOutcome<PhoneNumberEntity> outcome) override;
    void didCheckEmail(const std::string& address, bool available, const std::string& message);
    void goToVerify(const std::string& address);

private:
    EmailState state_;
};

} // namespace orvo
