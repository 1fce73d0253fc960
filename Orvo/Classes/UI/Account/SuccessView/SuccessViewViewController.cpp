/*
 * Shows the thank-you page and lets one purpose string, held by the presenter, decide both its
 * wording and where its button leads. The view builder registered by the constructor fills the two
 * weak outlets; viewDidLoad then styles the navigation bar, blocks the ways back and sets the
 * text. The purpose therefore has to be in the presenter before the view loads, while the button
 * reads it again when pressed.
 */
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINavigationItem.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// The same grey as the page background, so the opaque bar blends into the page.
constexpr UIColor kBarGrey = palette::darkGrey;

// With an owner of another class the cast is null, and the page is built without outlets or a
// button target. The text set here is what stays on screen when the purpose matches no known case.
std::vector<std::shared_ptr<platform::UIView>> makeSuccessViews(platform::Object* owner) {
    auto* screen = dynamic_cast<SuccessViewViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto label =
        nibparts::add(*root, nibparts::label(platform::UIFont::boldSystemFont(20), UIColor::white(), 0),
                      CGRect{24, 180, width - 48, 120}, "success.text");
    label->setText("Thank you");
    auto button = nibparts::add(*root, nibparts::button("Continue", UIColor::white(), palette::red),
                                CGRect{24, 330, width - 48, 44}, "success.button");
    if (screen != nullptr) {
        screen->lblSuccess = label.get();
        screen->btnSuccessButton = button.get();
        button->addTarget(screen, &SuccessViewViewController::btnSuccess, platform::touchUpInside);
    }
    return {root};
}

} // namespace

const std::string& SuccessViewViewController::type() const {
    // The method returns a reference, so the fallback needs static storage; a local string would
    // be gone by the time the caller read it. Being empty, it matches none of the purposes
    // compared below.
    static const std::string unopened;
    return presenter_ ? presenter_->type() : unopened;
}

SuccessViewViewController::SuccessViewViewController()
    : platform::UIViewController("SuccessViewViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeSuccessViews);
    }
}

void SuccessViewViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    platform::UserDefaults::standard().setString(std::string(PlainDefaultsKeys::showPopupProfile), "");
    setTitle("Verification");
    if (auto* navigation = navigationController()) {
        // The edge swipe works apart from the back button, so hiding the button further down would
        // not be enough to keep the user from going back.
        if (auto* swipe = navigation->interactivePopGestureRecognizer()) {
            swipe->setEnabled(false);
        }
        auto& bar = navigation->navigationBar();
        bar.setBarTintColor(kBarGrey);
        // Tinted bar items take the bar's own colour and so cannot be seen against it.
        bar.setTintColor(kBarGrey);
        bar.setTranslucent(false);
    }
    navigationItem().setHidesBackButton(true);
    std::printf("%s\n", type().c_str());
    setSuccessText();
}

// Compares the same purposes as btnSuccess, so a new purpose needs a branch in both. The grouping
// differs: "change-password" shares its text with "forget-password" here, but its way out with
// "edit-profile" there.
void SuccessViewViewController::setSuccessText() {
    auto* label = lblSuccess.get();
    if (label == nullptr) {
        return;
    }
    if (type() == "registration") {
        label->setText("Thank you\n\nfor Registration");
    } else if (type() == "forget-password" || type() == "change-password") {
        label->setText("Thank you\n\nPassword has been successfully changed to the new one");
    } else if (type() == "edit-profile") {
        label->setText("Thank you\n\nEdit Profile has been success");
    } else {
        std::printf("Navigate to edit profile\n");
    }
}

void SuccessViewViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

void SuccessViewViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    // The tab bar belongs to the tab controller, not to this screen, so it would stay hidden for
    // the screens that follow if it were not shown again here.
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    navigationItem().setHidesBackButton(false);
    setTitle("");
}

// Does nothing until a presenter with a router is attached. Registration moves forward by a push,
// which leaves this screen in the stack; the other known purposes pop back and remove it.
void SuccessViewViewController::btnSuccess() {
    if (!presenter_ || !presenter_->router) {
        return;
    }
    auto& router = *presenter_->router;
    if (type() == "registration") {
        router.goToInterests();
    } else if (type() == "forget-password") {
        router.goToLogin();
    } else if (type() == "change-password" || type() == "edit-profile") {
        router.goToEditProfile();
    } else {
        std::printf("Navigate to edit profile\n");
    }
}

} // namespace orvo
