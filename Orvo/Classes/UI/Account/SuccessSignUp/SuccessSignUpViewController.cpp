/*
 * Builds the closing page of the older sign-up in code, registers that builder under the
 * controller's nib name, and drives the ways out. The builder hands its views back through
 * connect(), and viewWillAppear rearranges them by the value given to open(), so open() has to
 * come before the screen appears. The timer started there and the home button both end in
 * doClickHomePage, so one routine holds the whole way home.
 */
#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "App/Routing/ViewControllerLookup.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "Classes/UI/Account/Login/LoginViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// The cast gives null for an owner of another class; the views are then still built, but without
// outlets or targets. Outlets are weak references, so the returned root's view tree is what keeps
// the parts alive.
std::vector<std::shared_ptr<platform::UIView>> makeSuccessSignUpViews(platform::Object* owner) {
    auto* screen = dynamic_cast<SuccessSignUpViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    const double inner = width - 48;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto icon =
        nibparts::add(*root, nibparts::label(UIFont::boldSystemFont(56), UIColor::rgb255(126, 211, 33), 1),
                      CGRect{(width - 96) / 2, 120, 96, 96}, "successSignUp.icon");
    icon->setText("✓");
    // A child of the icon, so it moves with the icon and needs no outlet. Its x is relative to the
    // icon: at width 375 inner is 327 and the icon starts at 139.5, so (96 - 327) / 2 = -115.5
    // puts the title at 24 on the page.
    auto title = nibparts::add(*icon, nibparts::label(UIFont::boldSystemFont(20), UIColor::white(), 1),
                               CGRect{(96 - inner) / 2, 104, inner, 28}, "successSignUp.title");
    title->setText("Registration successful");
    auto desc = nibparts::add(*root, nibparts::label(UIFont::systemFont(14), UIColor::lightGray(), 3),
                              CGRect{24, 270, inner, 60}, "successSignUp.description");
    desc->setText("Your account has been created. Check your e-mail to verify it, then log in.");
    auto signIn = nibparts::add(*root, legacynib::redButton("Log In"), CGRect{24, 350, inner, 44},
                                "successSignUp.signIn");
    auto home = nibparts::add(*root, std::make_shared<CustomButton>(), CGRect{24, 406, inner, 44},
                              "successSignUp.home");
    home->setTitle("Go to home page");
    home->setTitleColor(UIColor::white());
    home->configureBorder(UIColor::white(), 1, home->cornerR);
    if (screen != nullptr) {
        screen->connect({icon.get(), desc.get(), signIn.get(), home.get()});
        signIn->addTarget(screen, &SuccessSignUpViewController::doClickSignIn, platform::touchUpInside);
        home->addTarget(screen, &SuccessSignUpViewController::doClickHomePage, platform::touchUpInside);
    }
    return {root};
}

} // namespace

SuccessSignUpViewController::SuccessSignUpViewController()
    : platform::UIViewController("SuccessSignUpViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeSuccessSignUpViews);
    }
}

SuccessSignUpViewController::~SuccessSignUpViewController() {
    cancelHomeStep();
}

void SuccessSignUpViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "", false, TypeAnalytic::other);
    if (!opened_.isPhoneNumber) {
        return;
    }
    // An absolute top, not an offset, so a repeated appearance leaves the icon in place. The title
    // goes from 120 + 104 = 224 to 304, inside the description's 270 to 330, which is hidden
    // below.
    if (auto* icon = outlets_.iconView.get()) {
        auto frame = icon->frame();
        frame.origin.y = kPhoneIconTop;
        icon->setFrame(frame);
    }
    // The casts give the list one element type; a null outlet stays null and is skipped.
    for (platform::UIView* part : {static_cast<platform::UIView*>(outlets_.descLabel.get()),
                                   static_cast<platform::UIView*>(outlets_.signInButton.get()),
                                   static_cast<platform::UIView*>(outlets_.homePageButton.get())}) {
        if (part != nullptr) {
            part->setHidden(true);
        }
    }
    // One pending step per appearance; leaving the screen cancels it.
    cancelHomeStep();
    // The closure holds the screen weakly, so a pending timer does not keep a closed screen alive.
    // Leaving after three seconds and coming back starts a full five again.
    homeStep_ = platform::RunLoop::main().scheduleTimer(
        kHomeDelay, false, [self = platform::WeakRef<SuccessSignUpViewController>(this)](platform::Timer&) {
            if (auto* screen = self.get()) {
                screen->doClickHomePage();
            }
        });
}

void SuccessSignUpViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    cancelHomeStep();
}

void SuccessSignUpViewController::cancelHomeStep() {
    if (homeStep_) {
        homeStep_->invalidate();
        homeStep_ = nullptr;
    }
}

void SuccessSignUpViewController::doClickSignIn() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<LoginViewController>(), true);
    }
}

void SuccessSignUpViewController::doClickHomePage() {
    // The pop below releases this screen; keep it for the rest of the step.
    auto keep = shared_from_this();
    cancelHomeStep();
    if (auto* navigation = navigationController()) {
        navigation->popToRootViewController(false);
    }
    auto* tabs = rootTabBarController();
    if (tabs == nullptr) {
        return;
    }
    // The stack popped above may belong to another tab, so the first tab's own stack is taken to
    // its root as well, provided that tab holds a navigation controller.
    tabs->setSelectedIndex(0);
    if (auto* selected = dynamic_cast<platform::UINavigationController*>(tabs->selectedViewController())) {
        selected->popToRootViewController(false);
    }
}

} // namespace orvo
