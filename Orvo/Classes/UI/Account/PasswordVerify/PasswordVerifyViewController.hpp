#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyProtocols.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class UILabel;
} // namespace platform

namespace orvo {

class CustomTextFieldPassword;
class PasswordVerifyPresenter;

// The recovery's new-password step: the new password twice, checked for length and equality, then
// sent with the accepted code; success opens the success screen, a refusal the "Forgot Password"
// pop-up. Back returns to the root of the stack.
class PasswordVerifyViewController : public platform::UIViewController, public PasswordVerifyViewProtocol {
public:
    PasswordVerifyViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<PasswordVerifyPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<PasswordVerifyPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    platform::WeakRef<CustomTextFieldPassword> tfVerifyPassword;
    platform::WeakRef<CustomTextFieldPassword> tfVerifyRetype;
    platform::WeakRef<platform::UILabel> lblPassErrorTF;
    platform::WeakRef<platform::UILabel> lblVerifyErrorTF;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void btnVerifyPassword();

    // The busy overlay, on the next turn of the main queue.
    void setLoading(bool show) override;
    // The "Forgot Password" pop-up with the service's text.
    void showRefusal(const std::string& message) override;
    // Its text under the second field.
    void showError(const std::string& message) override;

private:
    std::shared_ptr<PasswordVerifyPresenter> presenter_;
};

} // namespace orvo
