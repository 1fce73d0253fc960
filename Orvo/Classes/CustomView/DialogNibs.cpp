/*
 * Builds the view trees of three dialogs in code and registers each builder under a nib name. A
 * builder lays out a fixed-size card in a screen-sized root, then casts the owner to the
 * controller it serves and, if that succeeds, fills its outlets and connects its buttons. The root
 * is returned either way, so with another owner or none the views exist but their buttons are not
 * connected.
 */
#include "Classes/CustomView/DialogNibs.hpp"

#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using namespace platform;
using namespace nibparts;

namespace {

const UIColor dialogRed = palette::red;

// The rows sit at fixed heights in the 230-point card: Close from 4 to 32, the message from 36 to
// 96, Log In from 112 to 152 and Sign Up from 164 to 204. A longer message does not move the
// buttons.
Views signInPrompt(Object* owner) {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    auto card = centredCard(*root, {300, 230}, UIColor::white(), "dialog.card");
    auto message =
        add(*card, label(UIFont::systemFont(14), UIColor::black(), 0), {16, 36, 268, 60}, "dialog.message");
    auto signIn =
        add(*card, button("Log In", UIColor::white(), dialogRed), {24, 112, 252, 40}, "dialog.signIn");
    auto signUp =
        add(*card, button("Sign Up", dialogRed, UIColor::white()), {24, 164, 252, 40}, "dialog.signUp");
    signUp->layer()->setBorderColor(dialogRed);
    signUp->layer()->setBorderWidth(1);
    auto close = add(*card, button("Close", UIColor::gray(), std::nullopt), {230, 4, 66, 28}, "dialog.close");
    if (auto* dialog = dynamic_cast<CustomDialogViewController*>(owner)) {
        dialog->popUpLbl = message.get();
        dialog->signInButton = signIn.get();
        dialog->signUpButton = signUp.get();
        dialog->closeButton = close.get();
        signIn->addTarget(dialog, &CustomDialogViewController::doClickSignIn, touchUpInside);
        signUp->addTarget(dialog, &CustomDialogViewController::doClickSignUp, touchUpInside);
        close->addTarget(dialog, &CustomDialogViewController::doClickClose, touchUpInside);
    }
    return {root};
}

// A panel of the message dialog with its label; both start hidden.
std::pair<std::shared_ptr<UIView>, std::shared_ptr<UILabel>>
messagePanel(UIView& card, const std::string& name, std::optional<UIImagePtr> icon) {
    // The panel takes the top 150 points of the card, which keeps it clear of the OK button that
    // starts at 158.
    auto panel = add(card, std::make_shared<UIView>(), {0, 0, 300, 150}, name);
    panel->setHidden(true);
    CGFloat top = 20;
    // The test is whether an icon was asked for, not whether its image was found: an optional that
    // holds a null image still reserves the space.
    if (icon) {
        add(*panel, std::make_shared<UIImageView>(*icon), {126, 16, 48, 48}, name + ".icon");
        top = 72;
    }
    // The label takes what is left above an 8-point margin: 150 - 20 - 8 = 122 without an icon and
    // 150 - 72 - 8 = 70 with one, so it ends at 142 in both cases.
    auto text = add(*panel, label(UIFont::systemFont(12), UIColor::black(), 0), {16, top, 268, 150 - top - 8},
                    name + ".text");
    return {panel, text};
}

Views messageDialog(Object* owner) {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    auto card = centredCard(*root, {300, 210}, UIColor::white(), "dialog.card");
    // Both panels take the same place on the card, so showing one calls for keeping the other
    // hidden.
    auto [noData, noDataText] = messagePanel(*card, "dialog.noData", std::nullopt);
    auto [tryAgain, tryAgainText] = messagePanel(*card, "dialog.tryAgain", UIImage::named("ic_fail_alert"));
    auto close = add(*card, button("OK", UIColor::white(), dialogRed), {24, 158, 252, 40}, "dialog.close");
    if (auto* dialog = dynamic_cast<CustomDialogNoDataViewController*>(owner)) {
        dialog->noDataView = noData.get();
        dialog->descLbl = noDataText.get();
        dialog->tryAgainView = tryAgain.get();
        dialog->tryAgainDescLbl = tryAgainText.get();
        dialog->closeButton = close.get();
        close->addTarget(dialog, &CustomDialogNoDataViewController::doClickClose, touchUpInside);
    }
    return {root};
}

Views darkAlert(Object* owner) {
    auto root = std::make_shared<UIView>(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::clear());
    auto backdrop = add(*root, std::make_shared<UIView>(), root->bounds(), "alert.backdrop");
    backdrop->setAutoresizingMask(flexibleWidth | flexibleHeight);
    // Two nested views share the work: DarkAlertViewController::viewDidLoad puts the shadow on
    // this outer one and the fill and rounded corners on the inner one. The outlets have to keep
    // to that nesting.
    auto shadow = centredCard(*root, {300, 300}, UIColor::clear(), "alert.shadow");
    auto container = add(*shadow, std::make_shared<UIView>(), {0, 0, 300, 300}, "alert.card");
    container->setAutoresizingMask(flexibleWidth | flexibleHeight);
    auto logo = add(*container, std::make_shared<UIImageView>(), {118, 24, 64, 64}, "alert.logo");
    logo->setContentMode(UIViewContentMode::scaleAspectFit);
    auto title = add(*container, label(UIFont::systemFont(16), UIColor::white(), 0), {20, 100, 260, 60},
                     "alert.title");
    auto message = add(*container, label(UIFont::systemFont(14), UIColor::white(), 0), {20, 164, 260, 60},
                       "alert.message");
    // The title and the red background arrive in viewDidLoad, which also replaces the fonts given
    // to the two labels above.
    auto action =
        add(*container, button("", UIColor::white(), std::nullopt), {20, 236, 260, 44}, "alert.action");
    if (auto* alert = dynamic_cast<DarkAlertViewController*>(owner)) {
        alert->backdrop = backdrop.get();
        alert->containerShadow = shadow.get();
        alert->container = container.get();
        alert->titleLabel = title.get();
        alert->message = message.get();
        alert->actionButton = action.get();
        alert->logoImageView = logo.get();
        action->addTarget(alert, &DarkAlertViewController::actionTapped, touchUpInside);
    }
    return {root};
}

} // namespace

// DarkAlertViewController's constructor passes the same string as its nib name, so the two have to
// change together.
void registerDialogNibs() {
    UINib::registerNib("CustomDialogViewController", signInPrompt);
    UINib::registerNib("CustomDialogNoDataViewController", messageDialog);
    UINib::registerNib("DarkAlertViewController", darkAlert);
}

} // namespace orvo
