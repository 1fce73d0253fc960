/*
 * Runs the contact form: it fills name, phone and e-mail from the stored profile, checks the four
 * texts for blanks and passes them to the presenter. The presenter answers through the view
 * methods at the end, which show the busy overlay, a failure alert or the thank-you alert that
 * leads back to the root. The constructor registers the views, and viewDidLoad creates the
 * presenter once the outlets can be used.
 */
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsNib.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsPresenter.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/UIView+BottomBorder.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/uikit/UINavigationController.hpp"

namespace orvo {

namespace {

// An empty text has no character to find and so counts as blank, as does " \n"; " a " passes. The
// test looks at these six ASCII characters and nothing else.
bool isBlankOrLineBreaks(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// Shows the error line when the text is blank, hides it when it passes; true when blank.
bool markBlank(platform::UILabel* error, const std::string& text) {
    const bool blank = isBlankOrLineBreaks(text);
    if (error != nullptr) {
        error->setHidden(!blank);
    }
    return blank;
}

} // namespace

ContactUsViewController::ContactUsViewController() : BaseViewController("ContactUsViewController") {
    registerContactUsNib();
}

void ContactUsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    presenter = std::make_shared<ContactUsPresenter>(this);
    // The story's line, as wide as the text view is now.
    if (auto* story = tvStories.get()) {
        addBottomBorder(*story, ColorController::hexStringToUIColor("8f8f8f"), 1);
    }
    fillFromProfile(false);
}

// The profile is read again here, so names, numbers and addresses typed before a return to this
// screen are replaced when a profile is stored; the story is left alone.
void ContactUsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    fillFromProfile(true);
    setupNavigationBar(*this, "Contact Us", false, TypeAnalytic::contactUs);
}

void ContactUsViewController::fillFromProfile(bool clearMissing) {
    const auto profile = ProfileStore::read();
    // Without a stored profile the fields keep their texts. A profile without data is skipped on
    // loading, but on appearing it goes on with a default model, which replaces what an earlier
    // profile had filled in.
    if (!profile || (!profile->data && !clearMissing)) {
        return;
    }
    // A named local, so that the reference below stays valid to the end of the method.
    const DataProfileModel none;
    const DataProfileModel& data = profile->data ? *profile->data : none;
    if (auto* field = tvFullName.get()) {
        field->setText(data.displayName);
    }
    if (auto* field = tvPhoneNumber.get()) {
        field->setText(data.phoneNumber.value_or(""));
    }
    if (auto* field = tvEmail.get()) {
        field->setText(data.email.value_or(""));
    }
}

void ContactUsViewController::validateAndSend() {
    // A missing outlet reads as an empty text, which counts as blank and stops the send.
    const std::string story = tvStories.get() != nullptr ? tvStories.get()->text() : std::string();
    const std::string name = tvFullName.get() != nullptr ? tvFullName.get()->text() : std::string();
    const std::string phone = tvPhoneNumber.get() != nullptr ? tvPhoneNumber.get()->text() : std::string();
    const std::string email = tvEmail.get() != nullptr ? tvEmail.get()->text() : std::string();
    bool blank = markBlank(lblErrorStories.get(), story);
    // markBlank stands before the || on purpose: with blank first, short-circuiting would skip the
    // call after the first blank field, and the later error lines would not be updated.
    blank = markBlank(lblErrorName.get(), name) || blank;
    blank = markBlank(lblErrorPhone.get(), phone) || blank;
    blank = markBlank(lblErrorEmail.get(), email) || blank;
    if (blank || !presenter) {
        return;
    }
    presenter->contactUs(name, phone, email, story);
}

void ContactUsViewController::doClickBack() {
    popToRoot(*this);
}

void ContactUsViewController::startLoading() {
    showLoading(*this, true);
}

void ContactUsViewController::finishLoading() {
    showLoading(*this, false);
}

void ContactUsViewController::showFailure(const std::string& message) {
    showAlert(*this, std::nullopt, message, "OK");
}

void ContactUsViewController::contactUsSent() {
    // The alert's action runs later, when the user taps the button, so it checks through a weak
    // reference that the screen still exists.
    platform::WeakRef<ContactUsViewController> self(this);
    showAlert(*this, std::string("Success"), "Thank You for your Feedback", "Ok",
              [self](platform::UIAlertAction&) {
                  if (auto* screen = self.get()) {
                      popToRoot(*screen);
                  }
              });
}

} // namespace orvo
