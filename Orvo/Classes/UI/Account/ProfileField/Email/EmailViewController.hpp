#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailProtocols.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"
#include "platform/foundation/Timer.hpp"

#include <memory>
#include <string>
#include <utility>

namespace orvo {

class EmailPresenter;

// A new e-mail address for the profile: 2 s after an edit of 4 characters or more the service is
// asked whether the address is free; only a free answer for the text on screen unlocks Verify, which
// opens the code step with "edit-profile". Stores nothing itself.
class EmailViewController : public ProfileFieldViewController, public EmailViewProtocol {
public:
    static constexpr double kCheckDelay = 2.0;

    EmailViewController();
    ~EmailViewController() override;

    // The presenter its module's assembly attached.
    const std::shared_ptr<EmailPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<EmailPresenter> presenter, ModuleKey) { presenter_ = std::move(presenter); }

    void viewDidLoad() override;
    void editingChanged() override;
    void clearTFDidTapped() override;
    void saveDidTapped() override;
    void checkEmailAvailability();

    // The presenter's reports, each on the next turn of the main queue. An answer for an address
    // other than the one on screen is dropped.
    void showChecking() override;
    void showEmailAvailable(const std::string& address, const std::string& message) override;
    void showEmailUnavailable(const std::string& address, const std::string& message) override;

private:
    void updateButtons();
    // The address on screen is not known to be free any more.
    void forgetAvailability();

    // The pending availability check.
    std::shared_ptr<platform::Timer> timer_;
    void showAnswer(const std::string& address, bool available, const std::string& message);
    std::shared_ptr<EmailPresenter> presenter_;
};

} // namespace orvo
