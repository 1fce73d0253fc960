#pragma once

#include "Classes/CustomView/CodeEntryView.hpp"
#include "Classes/UI/Account/ResendCountdown.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <optional>
#include <string>

namespace orvo {

// The code step of the older one-time-code screens (sign-up and password recovery). While the
// resend wait runs, its label counts down and the way to ask for a new code is hidden; when the
// wait ends, the label hides and the way to ask again shows. The views are held weakly; the wait
// ends with the step.
class OtpResendStep {
public:
    OtpResendStep();
    OtpResendStep(const OtpResendStep&) = delete;
    OtpResendStep& operator=(const OtpResendStep&) = delete;

    void bind(platform::UILabel* countdownLabel, platform::UIView* askAgain);
    // Starts a wait and shows it; false (nothing changes) while one runs: no new code is asked for.
    bool start();
    bool isRunning() const { return countdown_.isRunning(); }

    // The code typed, once the entry holds a whole code.
    static std::optional<std::string> typedCode(CodeEntryView* entry);

private:
    ResendCountdown countdown_;
    platform::WeakRef<platform::UILabel> countdownLabel_;
    platform::WeakRef<platform::UIView> askAgain_;
};

} // namespace orvo
