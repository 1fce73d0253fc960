#include "Classes/UI/More/MoreViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {

std::vector<std::shared_ptr<platform::UIView>> makeMenuViews(platform::Object* owner) {
    const auto bounds = platform::UIScreen::main().bounds();
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(platform::UIColor::white(40.0 / 255));
    auto title = nibparts::add(
        *root, nibparts::label(platform::UIFont::boldSystemFont(17), platform::UIColor::white(), 1),
        platform::CGRect{16, 60, bounds.size.width - 32, 30}, "screen.title");
    title->setText("Account");
    auto edit = nibparts::add(
        *root,
        nibparts::button("Edit Profile", platform::UIColor::white(), platform::UIColor::white(60.0 / 255)),
        platform::CGRect{16, 110, bounds.size.width - 32, 44}, "more.editProfile");
    edit->setHidden(true);
    auto contact = nibparts::add(
        *root,
        nibparts::button("Contact Us", platform::UIColor::white(), platform::UIColor::white(60.0 / 255)),
        platform::CGRect{16, 162, bounds.size.width - 32, 44}, "more.contactUs");
    if (auto* screen = dynamic_cast<MoreViewController*>(owner)) {
        screen->btnEditProfile = edit.get();
        edit->addTarget(screen, &MoreViewController::editProfileTapped, platform::touchUpInside);
        screen->btnContactUs = contact.get();
        contact->addTarget(screen, &MoreViewController::contactUsTapped, platform::touchUpInside);
    }
    return {root};
}

} // namespace

MoreViewController::MoreViewController() : BaseViewController("MoreViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeMenuViews);
    }
}

void MoreViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    const bool signedIn = ProfileStore::isSignedIn();
    if (auto* edit = btnEditProfile.get()) {
        edit->setHidden(!signedIn);
    }
    // The rows close up over the hidden "Edit Profile" entry.
    if (auto* contact = btnContactUs.get()) {
        auto frame = contact->frame();
        frame.origin.y = signedIn ? 162 : 110;
        contact->setFrame(frame);
    }
}

void MoreViewController::contactUsTapped() {
    AnalyticManager::shared().logAccountContactUsClicked();
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createContactUsModule(), true);
    }
}

void MoreViewController::editProfileTapped() {
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(ModuleBuilder::createEditProfileNewModule(), true);
    }
}

} // namespace orvo
