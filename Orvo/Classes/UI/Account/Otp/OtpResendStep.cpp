/*
 * Switches between the countdown label and the ask-again view as the wait starts, ticks and ends.
 * Both views may be missing or already gone, so each use checks its weak reference first.
 */
#include "Classes/UI/Account/Otp/OtpResendStep.hpp"

namespace orvo {

OtpResendStep::OtpResendStep() {
    // The countdown is a member: its ticks stop before the step goes.
    countdown_.onTick = [this](const std::string& text) {
        if (auto* label = countdownLabel_.get()) {
            label->setText(text);
        }
    };
    countdown_.onFinish = [this] {
        if (auto* label = countdownLabel_.get()) {
            label->setHidden(true);
        }
        if (auto* askAgain = askAgain_.get()) {
            askAgain->setHidden(false);
        }
    };
}

void OtpResendStep::bind(platform::UILabel* countdownLabel, platform::UIView* askAgain) {
    countdownLabel_ = countdownLabel;
    askAgain_ = askAgain;
}

// The countdown is started before any view is touched, so a refused start leaves the running
// wait's display as it is.
bool OtpResendStep::start() {
    if (!countdown_.start()) {
        return false;
    }
    if (auto* label = countdownLabel_.get()) {
        label->setHidden(false);
    }
    if (auto* askAgain = askAgain_.get()) {
        askAgain->setHidden(true);
    }
    return true;
}

// Gives nullopt for a missing entry as well as for an incomplete code, so callers need one check
// only.
std::optional<std::string> OtpResendStep::typedCode(CodeEntryView* entry) {
    if (entry == nullptr || !entry->hasValidCode()) {
        return std::nullopt;
    }
    return entry->code();
}

} // namespace orvo
