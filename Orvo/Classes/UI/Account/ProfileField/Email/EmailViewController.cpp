/*
 * Turns typing into a delayed availability check and the answer into a banner and a usable or
 * blocked Verify. Each edit first withdraws the earlier verdict, then restarts the timer; when it
 * fires, the presenter asks about the text then in the field. Reports come back through the main
 * queue, where showAnswer compares the address with the field before telling the presenter and
 * redrawing the buttons. Queued work and the timer hold the page weakly, so they do nothing once
 * it is gone.
 */
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"

#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/StatusBanner.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIButton.hpp"

namespace orvo {

namespace {

void clearStrip(platform::UIView* strip) {
    if (strip == nullptr) {
        return;
    }
    // The list is copied first, so removing banners from the strip does not disturb the loop.
    const auto banners = strip->subviews();
    for (const auto& banner : banners) {
        banner->removeFromSuperview();
    }
}

} // namespace

EmailViewController::EmailViewController()
    : ProfileFieldViewController("EmailViewController", {"Email", "Email", "insert email", "Verify"}) {}

// Stops a check that is still waiting when the page goes away.
EmailViewController::~EmailViewController() {
    if (timer_) {
        timer_->invalidate();
    }
}

void EmailViewController::viewDidLoad() {
    ProfileFieldViewController::viewDidLoad();
    const auto profile = ProfileStore::read();
    if (auto* input = outlets().field.get()) {
        input->setText(profile && profile->data ? profile->data->email.value_or("") : "");
    }
    updateButtons();
}

// Reads the verdict from the presenter, so it must run after addressChanged or addressAnswered to
// show the new state; without a presenter Verify stays blocked.
void EmailViewController::updateButtons() {
    showClearForText();
    setSaveUsable(presenter_ && presenter_->state().addressAvailable);
}

void EmailViewController::forgetAvailability() {
    if (presenter_) {
        presenter_->addressChanged();
    }
}

void EmailViewController::editingChanged() {
    forgetAvailability();
    updateButtons();
    // Cancelled before the length test, so shortening the text to under four characters also drops
    // the waiting check.
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    // "a@b" has 3 characters and starts no check; "a@b." has 4 and does.
    if (platform::characterCount(fieldText()) < 4) {
        return;
    }
    // Fires once, so quick typing leads to a single check, 2 s after the last edit.
    timer_ = platform::RunLoop::main().scheduleTimer(
        kCheckDelay, false, [self = platform::WeakRef<EmailViewController>(this)](platform::Timer&) {
            if (auto* screen = self.get()) {
                screen->checkEmailAvailability();
            }
        });
}

void EmailViewController::checkEmailAvailability() {
    if (presenter_) {
        presenter_->checkEmail(fieldText());
    }
}

void EmailViewController::clearTFDidTapped() {
    if (auto* input = outlets().field.get()) {
        input->setText("");
    }
    forgetAvailability();
    updateButtons();
}

void EmailViewController::saveDidTapped() {
    // The address is copied at the tap, so a change to the field before the queued step runs does
    // not alter what is verified.
    const std::string address = fieldText();
    if (address.empty()) {
        return;
    }
    platform::RunLoop::main().async([self = platform::WeakRef<EmailViewController>(this), address] {
        if (auto* screen = self.get(); screen && screen->presenter_) {
            screen->presenter_->goToVerify(address);
        }
    });
}

void EmailViewController::showChecking() {
    platform::RunLoop::main().async([self = platform::WeakRef<EmailViewController>(this)] {
        auto* screen = self.get();
        auto* strip = screen != nullptr ? screen->outlets().viewAlert.get() : nullptr;
        if (strip == nullptr) {
            return;
        }
        clearStrip(strip);
        showStatusBanner(StatusBannerType::information, "*Your Email availability is checking\u2026", *strip);
    });
}

void EmailViewController::showEmailAvailable(const std::string& address, const std::string& message) {
    showAnswer(address, true, message);
}

void EmailViewController::showEmailUnavailable(const std::string& address, const std::string& message) {
    showAnswer(address, false, message);
}

void EmailViewController::showAnswer(const std::string& address, bool available, const std::string& message) {
    platform::RunLoop::main().async(
        [self = platform::WeakRef<EmailViewController>(this), address, available, message] {
            auto* screen = self.get();
            // A late answer for an address no longer on screen decides nothing.
            if (screen == nullptr || screen->fieldText() != address) {
                return;
            }
            // Removes the checking banner, or an earlier answer's, so that only the newest one
            // shows.
            clearStrip(screen->outlets().viewAlert.get());
            if (screen->presenter_) {
                screen->presenter_->addressAnswered(available);
            }
            if (auto* strip = screen->outlets().viewAlert.get()) {
                showStatusBanner(available ? StatusBannerType::success : StatusBannerType::failed, message,
                                 *strip);
            }
            // Runs last, because Verify follows the verdict just given to the presenter.
            screen->updateButtons();
        });
}

} // namespace orvo
