#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterProtocols.hpp"

#include <optional>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
class NewRegisterRouter;

// Forwards the sign-up screen's checks to the interactor and the answers back; holds the screen
// weakly.
class NewRegisterPresenter
    : public ModulePresenter<NewRegisterViewProtocol, NewRegisterInteractorInputProtocol, NewRegisterRouter>,
      public NewRegisterInteractorOutputProtocol {
public:
    // The module's record; the answers are not kept in it.
    std::optional<NewRegisterEntity> entity;

    void checkEmailPhone(const std::string& emailPhone);
    void goToRegisterForm(const std::string& username, const std::string& password,
                          const std::string& phoneCode);
    void goToCountryCode(DidSelectCodeDelegate* delegate);

    void checkAnswered(const std::string& asked, ApiOutcome<NewRegisterEntity> outcome) override;
};

} // namespace orvo
