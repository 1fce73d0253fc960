/*
 * Builds the settings module and turns a tapped row into navigation. Depending on the kind,
 * navigate pushes a native screen or opens a web page under shortVideoWebBase(), and for some
 * kinds it also logs a click event. Both routes start from the router's own screen.
 */
#include "Classes/UGC/TalentSettings/TalentSettingsRouter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/RouteSteps.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsInteractor.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsPresenter.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsViewController.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Core/Network/Environment.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>
#include <utility>

namespace orvo {

std::string TalentSettingsRouter::shortVideoTncURL() {
    // The path brings its own leading slash, so the base is joined without one; header=0 and the
    // platform value are fixed parts of the query.
    return shortVideoWebBase() + "/general/tnc?platform=android&header=0";
}

std::string TalentSettingsRouter::shortVideoPrivacyPolicyURL() {
    return shortVideoWebBase() + "/general/privacy-policy?platform=android&header=0";
}

std::string TalentSettingsRouter::shortVideoFaqURL() {
    return shortVideoWebBase() + "/general/faq?platform=android&header=0";
}

std::shared_ptr<TalentSettingsViewController> TalentSettingsRouter::createModule() {
    return beginModule<TalentSettingsPresenter, TalentSettingsViewController, TalentSettingsInteractor>()
        .finish();
}

void TalentSettingsRouter::navigate(TalentSettingsNavigationType kind) {
    // Prints the case name, so a tap on the terms row gives "TAC Pressed".
    std::cout << rawValue(kind) << " Pressed\n";
    // Without a screen or a navigation controller the push is dropped and the new screen released;
    // the click event after it is still logged.
    auto push = [this](std::shared_ptr<platform::UIViewController> next) {
        auto* screen = viewController.get();
        if (auto* navigation = screen != nullptr ? screen->navigationController() : nullptr) {
            navigation->pushViewController(std::move(next), true);
        }
    };
    auto& analytics = AnalyticManager::shared();
    // There is no default case, which lets the compiler warn when a new kind is added without a
    // branch here.
    switch (kind) {
    case TalentSettingsNavigationType::EditProfile:
        push(ModuleBuilder::createTalentEditProfileModule());
        analytics.logAccountEditProfileClicked();
        break;
    case TalentSettingsNavigationType::VideoArchive:
        break;
    case TalentSettingsNavigationType::TAC:
        // The title is fixed here, and TypeAnalytic::tnc goes along with the page in addition to
        // the click event logged next.
        pushAccountWebPage(viewController.get(), "Terms & Conditions", shortVideoTncURL(), TypeAnalytic::tnc);
        analytics.logAccountTncClicked();
        break;
    case TalentSettingsNavigationType::PrivacyPolicy:
        pushAccountWebPage(viewController.get(), "Privacy Policy", shortVideoPrivacyPolicyURL(),
                           TypeAnalytic::privacyPolicy);
        analytics.logAccountPrivacyPolicyClicked();
        break;
    case TalentSettingsNavigationType::Help:
        push(ModuleBuilder::createContactUsModule());
        analytics.logAccountContactUsClicked();
        break;
    case TalentSettingsNavigationType::FAQ:
        // Passes no analytics type, unlike the other two web pages, and logs no click event here.
        pushAccountWebPage(viewController.get(), "FAQ", shortVideoFaqURL());
        break;
    }
}

} // namespace orvo
