/*
 * Builds the gallery's pages for the interface kit, each a KitSampleScreen made from a title, a
 * list of samples and, for some, a set-up function. kitGalleryEntries hands out the page builders
 * themselves, so a page comes into being when its builder is called. Samples run later, on a tap,
 * and get the page as their argument. Set-up runs when the page's view has loaded and its buttons
 * are placed, so it can lay out its views from contentTop downwards. The state samples count on
 * that order, as they look up a view that set-up added.
 */
#include "KitGallery.hpp"

#include "Classes/CustomView/AutoSizableButton.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/CustomTextFieldPassword.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/CustomView/DesignableUITextField.hpp"
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "Classes/CustomView/LocalizeLabel.hpp"
#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Classes/CustomView/PopUpAlert.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/CustomView/VerticalAlignLabel.hpp"
#include "Extension/Extension+UITextField.hpp"
#include "KitSampleScreen.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo::sim {

using namespace platform;

namespace {

using Sample = KitSampleScreen::Sample;

// The message pop-up over a dim layer on the screen; either button closes it.
void showMessagePopup(KitSampleScreen& screen) {
    // The dim layer holds the pop-up, so taking the layer away closes both at once. It has the
    // page's bounds and so lies over the sample buttons while the message shows.
    auto dim = std::make_shared<UIView>(screen.view()->bounds());
    dim->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
    dim->setAccessibilityIdentifier("popup.dim");
    auto popup = OrvoPlusPopupView::loadFromNib();
    popup->configureContent("Update available", "A new version of the app is ready to install.");
    // The pop-up's centre is in the layer's coordinates and dim->center() in the page's; the two
    // agree while the page's bounds start at (0, 0). A page of 390 by 844 gives (195, 422).
    popup->setCenter(dim->center());
    dim->addSubview(popup);
    // The layer owns the pop-up and the pop-up keeps the two closures, so a shared_ptr in them
    // would close a ring that is never freed. Once the layer is destroyed, the closures find null
    // and do nothing.
    WeakRef<UIView> weak(dim.get());
    auto close = [weak] {
        if (UIView* v = weak.get())
            v->removeFromSuperview();
    };
    popup->okAction = close;
    popup->cancelAction = close;
    screen.view()->addSubview(dim);
}

std::shared_ptr<UIViewController> dialogs() {
    return std::make_shared<KitSampleScreen>(
        "Dialogs",
        std::vector<Sample>{
            {"Sign-in prompt",
             [](KitSampleScreen& s) { CustomDialogViewController::present(s, "\nto access this feature."); }},
            {"No-data dialog",
             [](KitSampleScreen& s) {
                 CustomDialogNoDataViewController::present(
                     s, CustomDialogNoDataViewController::create(
                            "Ouch! Something bad happened!",
                            "But fear not, you can still enjoy our other programs and have fun!",
                            NoDataViewType::noData));
             }},
            {"Try-again dialog",
             [](KitSampleScreen& s) {
                 CustomDialogNoDataViewController::present(
                     s, CustomDialogNoDataViewController::create(
                            "QR code not recognised", "Please scan again.", NoDataViewType::tryAgain));
             }},
            {"Dark alert",
             [](KitSampleScreen& s) {
                 // A new controller is made on each tap, so its fields start from their defaults.
                 // They are filled in before present, which gets the finished controller.
                 auto alert = std::make_shared<DarkAlertViewController>();
                 alert->titleText = "Sorry, Only selected user \nthat we have announced can join";
                 alert->messageText = "Account will be logged out automatically.\nUser need to log in again.";
                 alert->textButton = "Close";
                 alert->logoImage = UIImage::named("ic_fail_alert");
                 DarkAlertViewController::present(s, alert);
             }},
        });
}

// The samples reach the screen in different ways: the reminder ignores the page and is filled in
// through a callback, the alert view is added to the page's view here, and showMessagePopup fits
// the Action type as it stands, being a plain function that takes the page.
std::shared_ptr<UIViewController> popUps() {
    return std::make_shared<KitSampleScreen>(
        "Pop-ups",
        std::vector<Sample>{
            {"Reminder",
             [](KitSampleScreen&) {
                 PopUpReminderNew::show([](PopUpReminderNew& r) {
                     r.title = "Reminder";
                     r.desc = "Don't forget to complete user data";
                     r.titleRedBtn = "Edit Profile";
                     r.isCloseBtnEnable = true;
                 });
             }},
            {"Alert view",
             [](KitSampleScreen& s) {
                 // The alert is given the page's whole bounds, not just the area below contentTop.
                 s.view()->addSubview(std::make_shared<PopUpAlert>(
                     "Your video is still uploading. Please wait until it is done.", s.view()->bounds()));
             }},
            {"Message pop-up", showMessagePopup},
        });
}

// The page's empty/loading view, found by its identifier.
EmptyLoadingView* stateView(KitSampleScreen& screen) {
    // The match is by type, among the page's direct subviews only; the first EmptyLoadingView
    // wins.
    for (const auto& subview : screen.view()->subviews())
        if (auto* view = dynamic_cast<EmptyLoadingView*>(subview.get()))
            return view;
    // Null means that the page has no such view. The samples use the result unchecked, which holds
    // as long as the page's set-up adds the view before a button can be tapped.
    return nullptr;
}

std::shared_ptr<UIViewController> stateViews() {
    auto setUp = [](KitSampleScreen& s) {
        auto view = std::make_shared<EmptyLoadingView>();
        CGRect b = s.view()->bounds();
        // The view takes the height left under the buttons. With three samples contentTop is the
        // top inset plus 196, so a page 844 points high with an inset of 47 leaves 844 - 243 = 601
        // points.
        view->setFrame({0, s.contentTop(), b.width(), b.height() - s.contentTop()});
        view->setAccessibilityIdentifier("emptyLoading");
        // Transparent at first, so that the page opens with its buttons alone. The samples change
        // the alpha and leave the view in place, so stateView still finds it after Hide.
        view->setAlpha(0);
        s.view()->addSubview(view);
    };
    return std::make_shared<KitSampleScreen>(
        "Empty, error and loading",
        std::vector<Sample>{
            {"Loading",
             [](KitSampleScreen& s) {
                 EmptyLoadingView* v = stateView(s);
                 v->setAlpha(1);
                 v->loadingIndicatorView->startAnimating();
                 // The same view serves the Error sample, so its error part is made transparent
                 // here in case an earlier tap left it showing.
                 v->errorView->setAlpha(0);
             }},
            {"Error",
             [](KitSampleScreen& s) {
                 stateView(s)->showError("Oops!", "Something went wrong.", "Try Again");
             }},
            {"Hide", [](KitSampleScreen& s) { stateView(s)->setAlpha(0); }},
        },
        setUp);
}

std::shared_ptr<UIViewController> textFields() {
    auto setUp = [](KitSampleScreen& s) {
        // This page has no samples and so no buttons, which puts contentTop at the top inset plus
        // 64.
        CGFloat y = s.contentTop();
        CGFloat width = s.view()->bounds().width() - 32;
        const UIColor placeholderGrey = UIColor::white(0.6);
        // Captures y by reference, so each call moves the next field down. It must therefore be
        // called only while setUp is running.
        auto place = [&](std::shared_ptr<UITextField> field, const std::string& placeholder,
                         const std::string& id) {
            field->setFrame({16, y, width, 44});
            // Light placeholders on the dark screen, as the app's forms set them.
            field->setAttributedPlaceholder(
                NSAttributedString(placeholder, {std::nullopt, placeholderGrey, std::nullopt}));
            field->setTextColor(UIColor::white());
            field->setAccessibilityIdentifier(id);
            s.view()->addSubview(field);
            // A field is 44 points high, which leaves a gap of 16: with the first at 111, the
            // others start at 171, 231, 291 and 351.
            y += 60;
        };
        place(std::make_shared<CustomTextField>(), "Email or phone number", "field.email");
        place(std::make_shared<CustomTextFieldPassword>(), "Password", "field.password");
        auto profile = std::make_shared<CustomProfileTextField>();
        place(profile, "Full name", "field.profile");
        auto sort = std::make_shared<DesignableUITextField>();
        // Template rendering uses only the image's shape and paints it in the tint colour.
        sort->setLeftImage(
            UIImage::make({20, 20}, "ic_sort")->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
        place(sort, "Sort by", "field.sort");
        sort->setColor(placeholderGrey);
        auto limited = std::make_shared<CustomTextField>();
        setMaxLength(*limited, 6);
        addDoneButtonOnKeyboard(*limited);
        place(limited, "Code (6 characters)", "field.code");
    };
    return std::make_shared<KitSampleScreen>("Text fields", std::vector<Sample>{}, setUp);
}

std::shared_ptr<UIViewController> buttonsAndLabels() {
    auto setUp = [](KitSampleScreen& s) {
        CGFloat y = s.contentTop();
        CGFloat width = s.view()->bounds().width() - 32;
        // The rows stand at fixed offsets from contentTop: 0, 60, 140 and 180. The auto-sized
        // button has 80 points before the next row, so a title that needs more height would run
        // into the label.
        auto custom = std::make_shared<CustomButton>(CGRect{16, y, width, 44});
        custom->setTitle("Selected interest", normal);
        // Only the border's colour is chosen here; the width and the corner radius are the
        // button's own values handed back to it.
        custom->configureBorder(UIColor::rgb255(0x7E, 0xD3, 0x21), custom->borderW, custom->cornerR);
        custom->setAccessibilityIdentifier("button.custom");
        s.view()->addSubview(custom);
        auto autoSized = std::make_shared<AutoSizableButton>(CGRect{16, y + 60, 160, 44});
        autoSized->setTitle("A title that wraps over two lines", normal);
        // Zero means no limit on the number of lines, so the title can wrap.
        autoSized->titleLabel()->setNumberOfLines(0);
        autoSized->setBackgroundColor(UIColor::darkGray());
        // The width stays at 160 and the height is the one the button asks for, so this comes
        // after the title and the line limit are set.
        autoSized->setFrame({{16, y + 60}, {160, autoSized->intrinsicContentSize().height}});
        autoSized->setAccessibilityIdentifier("button.autoSized");
        s.view()->addSubview(autoSized);
        auto localized = std::make_shared<LocalizeLabel>(CGRect{16, y + 140, width, 24});
        localized->setTextColor(UIColor::white());
        localized->setSetText("picker.done");
        localized->setAccessibilityIdentifier("label.localized");
        s.view()->addSubview(localized);
        auto aligned = std::make_shared<VerticalAlignLabel>(CGRect{16, y + 180, width, 80});
        aligned->verticalAlignment = VerticalAlignment::bottom;
        // The background shows the label's box of 80 points, so one can see that the text sits at
        // its bottom edge.
        aligned->setBackgroundColor(UIColor::darkGray());
        aligned->setTextColor(UIColor::white());
        aligned->setText("Text at the bottom");
        aligned->setAccessibilityIdentifier("label.bottom");
        s.view()->addSubview(aligned);
    };
    return std::make_shared<KitSampleScreen>("Buttons and labels", std::vector<Sample>{}, setUp);
}

} // namespace

// The builders are listed, not called, so making the list creates no page.
std::vector<GalleryEntry> kitGalleryEntries() {
    return {
        {"Dialogs", dialogs},
        {"Pop-ups", popUps},
        {"Empty, error and loading", stateViews},
        {"Text fields", textFields},
        {"Buttons and labels", buttonsAndLabels},
    };
}

} // namespace orvo::sim
