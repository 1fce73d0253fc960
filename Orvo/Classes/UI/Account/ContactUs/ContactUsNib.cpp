/*
 * Builds the contact form's views in code and registers the builder under
 * "ContactUsViewController", the name the screen gives its base class. The builder stacks title,
 * field and error line three times, then the taller story block and the send button, working down
 * from kContactTop. When the owner is a ContactUsViewController, the views go into its weak
 * outlets and the button is tied to validateAndSend. The registration has to be in place before
 * the screen loads its view.
 */
#include "Classes/UI/Account/ContactUs/ContactUsNib.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Below the status and navigation bars.
constexpr double kContactTop = 100;

// The left edge of 24 and the width less 48 leave the same margin on both sides: a screen 390 wide
// gives a title 342 wide.
std::shared_ptr<platform::UILabel> contactTitle(platform::UIView& root, const char* text, double top,
                                                double width) {
    auto title = nibparts::add(
        root,
        nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1, platform::NSTextAlignment::left),
        CGRect{24, top, width - 48, 16});
    title->setText(text);
    return title;
}

// The line gets its final text here and starts hidden, so validation later has just the hidden
// flag to switch and the form opens without complaints.
std::shared_ptr<platform::UILabel> contactError(platform::UIView& root, const char* text, double top,
                                                double width, const std::string& id) {
    auto error = nibparts::add(
        root, nibparts::label(UIFont::systemFont(12), palette::red, 1, platform::NSTextAlignment::left),
        CGRect{24, top, width - 48, 16}, id);
    error->setText(text);
    error->setHidden(true);
    return error;
}

std::shared_ptr<CustomProfileTextField> contactField(platform::UIView& root, const char* placeholder,
                                                     double top, double width, const std::string& id) {
    auto field =
        nibparts::add(root, std::make_shared<CustomProfileTextField>(), CGRect{24, top, width - 48, 36}, id);
    field->setPlaceholder(placeholder);
    field->setTextColor(UIColor::white());
    field->addBottomLine(UIColor::white(143.0 / 255));
    return field;
}

std::vector<std::shared_ptr<platform::UIView>> makeContactUsViews(platform::Object* owner) {
    // The cast gives null for an owner of another type; the views are still built then, but no
    // outlet or action is set.
    auto* screen = dynamic_cast<ContactUsViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    // Each of the first three blocks takes 80 points. For the name: title at 24 to 40, field at 42
    // to 78, error at 80 to 96, and the next title at 104. Moving one block means moving those
    // below it too.
    contactTitle(*root, "Full Name", kContactTop + 24, width);
    auto name = contactField(*root, "Your full name", kContactTop + 42, width, "contactUs.name");
    auto nameError =
        contactError(*root, "Full name cannot be blank", kContactTop + 80, width, "contactUs.name.error");
    contactTitle(*root, "Phone Number", kContactTop + 104, width);
    auto phone = contactField(*root, "Your phone number", kContactTop + 122, width, "contactUs.phone");
    auto phoneError = contactError(*root, "Phone number cannot be blank", kContactTop + 160, width,
                                   "contactUs.phone.error");
    contactTitle(*root, "Email", kContactTop + 184, width);
    auto email = contactField(*root, "Your e-mail address", kContactTop + 202, width, "contactUs.email");
    auto emailError =
        contactError(*root, "Email cannot be blank", kContactTop + 240, width, "contactUs.email.error");
    contactTitle(*root, "Your Story", kContactTop + 264, width);
    // The story breaks the 80-point step: its text view is 120 high and runs from 284 to 404, so
    // its error line sits at 410 and the button at 446.
    auto story = nibparts::add(*root, std::make_shared<platform::UITextView>(),
                               CGRect{24, kContactTop + 284, width - 48, 120}, "contactUs.story");
    story->setTextColor(UIColor::white());
    story->setBackgroundColor(UIColor::white(52.0 / 255));
    auto storyError =
        contactError(*root, "Story cannot be blank", kContactTop + 410, width, "contactUs.story.error");
    auto send = nibparts::add(*root, nibparts::button("Send", UIColor::white(), palette::red),
                              CGRect{24, kContactTop + 446, width - 48, 44}, "contactUs.send");
    if (screen != nullptr) {
        // The outlets are weak and the shared pointers here end with this function, so it is the
        // view tree under root that has to keep the views alive.
        screen->tvFullName = name.get();
        screen->tvPhoneNumber = phone.get();
        screen->tvEmail = email.get();
        screen->tvStories = story.get();
        screen->lblErrorName = nameError.get();
        screen->lblErrorPhone = phoneError.get();
        screen->lblErrorEmail = emailError.get();
        screen->lblErrorStories = storyError.get();
        // The button's action holds the screen weakly: it does not prolong the screen's life, and
        // a tap after the screen is gone does nothing.
        platform::WeakRef<ContactUsViewController> self(screen);
        send->addAction(platform::touchUpInside, [self](platform::UIControl&) {
            if (auto* target = self.get()) {
                target->validateAndSend();
            }
        });
    }
    return {root};
}

} // namespace

void registerContactUsNib() {
    // Each new screen calls this from its constructor, so the check keeps a second form from
    // registering the name again.
    if (!platform::UINib::exists("ContactUsViewController")) {
        platform::UINib::registerNib("ContactUsViewController", makeContactUsViews);
    }
}

} // namespace orvo
