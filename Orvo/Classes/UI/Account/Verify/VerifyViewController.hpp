#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/Verify/VerifyOutlets.hpp"
#include "Classes/UI/Account/Verify/VerifyProtocols.hpp"
#include "Classes/UI/Account/Verify/VerifyState.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UITextField.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace orvo {

class VerifyPresenter;

// The four-digit one-time-code step of sign-up, password recovery, password change and profile
// change (`type`). Asks for a code when it opens, checks it when the fourth digit is typed, then
// completes its purpose; a new code can be asked for after a 60-second countdown.
class VerifyViewController : public BaseViewController,
                             public VerifyViewProtocol,
                             public platform::UITextFieldDelegate {
public:
    static constexpr int CONSTANT_TIMER_GIVEN = VerifyState::kCountdownSeconds;

    VerifyViewController();
    ~VerifyViewController() override;

    // The presenter its module's assembly attached.
    const std::shared_ptr<VerifyPresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<VerifyPresenter> presenter, ModuleKey) { presenter_ = std::move(presenter); }

    // The interface file hands over the views once they are built.
    void connect(VerifyOutlets outlets) { outlets_ = std::move(outlets); }
    const VerifyOutlets& outlets() const { return outlets_; }

    // The one-second timer of the wait before a new code (the presenter counts the seconds).
    const platform::Timer* countdownTimer() const { return countdownTimer_.get(); }

    // Where the code goes: an e-mail address as typed, otherwise the calling code (none for
    // "edit-profile") followed by the name.
    std::string serviceAddress() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Actions.
    void resendCode();
    void resendTapped(platform::UIGestureRecognizer& recognizer);
    void updateTime();
    void textFieldDidChange(platform::UITextField* field);
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    // The pop-up's "OK" after a resend: a new code and a new countdown.
    void requestNewCode();

    void showLoadingView(bool show) override;
    void otpRequested(const VerifyEntity& entity) override;
    void otpVerified() override;
    void showSubmitResult(const LoginNewEntity& entity) override;
    void profileUpdated() override;
    void showError(const std::string& message) override;

private:
    // The inputs the screen was opened with (none before the factory wired its presenter).
    const VerifyInput& opened() const;
    std::array<platform::UITextField*, 4> codeFields() const;
    void setupCodeFields();
    void startCountdown();
    void stopCountdown();
    void clearCodeFields();
    void showOtpPopup(const std::string& message, bool offersNewCode);
    std::string joinedCode() const;

    VerifyOutlets outlets_;
    std::shared_ptr<platform::Timer> countdownTimer_;
    bool timerTapInstalled_ = false;
    std::shared_ptr<VerifyPresenter> presenter_;
};

} // namespace orvo
