#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>
#include <utility>

namespace platform {
class UILabel;
class UIButton;
} // namespace platform

namespace orvo {

class SuccessViewPresenter;

// The thank-you screen that closes sign-up, password recovery, password change and a verified
// profile change (`type`); its one button moves the user on. There is no way back from it.
class SuccessViewViewController : public platform::UIViewController {
public:
    SuccessViewViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<SuccessViewPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<SuccessViewPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }
    platform::WeakRef<platform::UILabel> lblSuccess;
    platform::WeakRef<platform::UIButton> btnSuccessButton;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void btnSuccess();

private:
    void setSuccessText();
    // The purpose the presenter was opened with (none before the factory wired it).
    const std::string& type() const;
    std::shared_ptr<SuccessViewPresenter> presenter_;
};

} // namespace orvo
