#pragma once

#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsView.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITextView.hpp"

#include <memory>

namespace orvo {

class ContactUsPresenter;

// The contact form: full name, phone number, e-mail and the story, checked for blanks before the
// message goes to the service's support. Name, phone and e-mail come from the stored profile each
// time the form appears.
class ContactUsViewController : public BaseViewController, public ContactUsView {
public:
    ContactUsViewController();

    platform::WeakRef<CustomProfileTextField> tvFullName;
    platform::WeakRef<CustomProfileTextField> tvPhoneNumber;
    platform::WeakRef<CustomProfileTextField> tvEmail;
    platform::WeakRef<platform::UITextView> tvStories;
    platform::WeakRef<platform::UILabel> lblErrorStories;
    platform::WeakRef<platform::UILabel> lblErrorName;
    platform::WeakRef<platform::UILabel> lblErrorPhone;
    platform::WeakRef<platform::UILabel> lblErrorEmail;
    std::shared_ptr<ContactUsPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The send button: every blank field (trimmed) shows its error line, a field that passes hides
    // its line; with none blank the texts go as typed.
    virtual void validateAndSend();
    // The layout's back button: back to the root.
    void doClickBack();

    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}
    void contactUsSent() override;

private:
    void fillFromProfile(bool clearMissing);
};

} // namespace orvo
