#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterProtocols.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterState.hpp"

#include <optional>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class NewRegisterRouter;

// Keeps the sign-up screen's NewRegisterState: the tab, the dial code and each tab's check. Sends
// the checks, lets an answer count only for the tab whose last name it was asked for, and gives
// the form the name the chosen tab makes. Holds the screen weakly.
class NewRegisterPresenter
    : public ModulePresenter<NewRegisterViewProtocol, NewRegisterInteractorInputProtocol, NewRegisterRouter>,
      public NewRegisterInteractorOutputProtocol {
public:
    const NewRegisterState& state() const { return state_; }

    void selectTab(bool phone);
    // The picked country's dial code, kept without "+".
    void selectPhoneCode(const std::string& phoneCode);
    // The name the phone tab asks about: the dial code, then the number without one leading "0".
    std::string phoneName(const std::string& number) const;

    // A tab's name was edited: unchecked until the service answers for it.
    void nameEdited(bool email);
    // What the name field's error line says for `text`: none when it has the tab's form.
    static std::optional<std::string> nameFormatError(bool email, const std::string& text);
    // The password was edited: at least 8 characters pass. A retype already typed is checked
    // against it again (a retype that matched the old password may not match the new one); true
    // when it was.
    bool passwordEdited(const std::string& password, const std::string& retype);
    void retypeEdited(const std::string& password, const std::string& retype);

    // Asks whether `name` is still free for the e-mail tab (`email`) or the phone tab.
    void checkName(bool email, const std::string& name);
    // The form with the chosen tab's name: the e-mail address as typed, or the number without one
    // leading "0" and the dial code apart.
    void goToRegisterForm(const std::string& email, const std::string& number, const std::string& password);
    void goToCountryCode(DidSelectCodeDelegate* delegate);

    void checkAnswered(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) override;

private:
    NewRegisterState state_;
};

} // namespace orvo
