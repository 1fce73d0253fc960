#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterOutlets.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/Timer.hpp"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class UITextField;
} // namespace platform

namespace orvo {

class NewRegisterPresenter;

// The first step of sign-up: an e-mail address or a phone number (two tabs) and a password typed
// twice. Each field is checked while typing, the name also against the service one second after
// typing stops; the register button opens the registration form once every check has passed.
// What each check says is the presenter's state; the page draws it.
class NewRegisterViewController : public BaseViewController,
                                  public NewRegisterViewProtocol,
                                  public DidSelectCodeDelegate {
public:
    static constexpr double kCheckDelay = 1.0;

    NewRegisterViewController();
    ~NewRegisterViewController() override;

    // The presenter its module's assembly attached.
    const std::shared_ptr<NewRegisterPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<NewRegisterPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    // The interface file hands over the views once they are built.
    void connect(NewRegisterOutlets outlets) { outlets_ = outlets; }
    const NewRegisterOutlets& outlets() const { return outlets_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Actions.
    void buttonRegister();
    void goToCodePage();
    void editingChanged(platform::UITextField* field);
    // The tab with `tag` (0 e-mail, 1 phone) is chosen.
    void selectTab(int tag);
    void emailTabTapped();
    void phoneTabTapped();

    void checkFinished() override;
    void showCheckResult(bool email, const NewRegisterEntity& entity) override;
    void didSelectCode(const std::string& code, const std::string& phoneCode) override;

private:
    void setupInputs();
    void updateButtonState();
    void drawRetypeError();
    void scheduleCheck(bool email);
    void askService(bool email, const std::string& name);
    std::string typedPhoneName() const;

    NewRegisterOutlets outlets_;
    std::shared_ptr<platform::Timer> emailCheck_;
    std::shared_ptr<platform::Timer> phoneCheck_;
    std::shared_ptr<NewRegisterPresenter> presenter_;
};

} // namespace orvo
