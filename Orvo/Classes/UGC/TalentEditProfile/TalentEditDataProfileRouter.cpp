/*
 * Builds the datum editor's module and opens the screens reached from it. The move to the code
 * screen first packs the edited datum into a VerifyInput, with a phone number normalised through
 * an integer, and then pushes onto the editor's navigation controller. Both pushes look up the
 * editor first and do nothing when it or its navigation controller is gone.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"

#include "App/ModuleBuilder/ModuleAssembly.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <charconv>
#include <cstdint>
#include <utility>

namespace orvo {

namespace {

// A base-10 integer with an optional sign and nothing else; 0 for anything else or out of range.
std::int64_t decimalOrZero(const std::string& text) {
    // std::from_chars accepts a leading "-" but not "+", so the plus is taken off by hand. A minus
    // after it is refused, because "+-5" would otherwise read as -5.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return 0;
        }
    }
    std::int64_t number = 0;
    const auto* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number);
    // The end pointer check rejects trailing characters: "812" gives 812, while "81 2" stops at
    // the space and gives 0. Overflow shows up in the error code.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return 0;
    }
    return number;
}

} // namespace

std::shared_ptr<TalentEditDataProfileViewController>
TalentEditDataProfileRouter::createModule(TalentEditProfileNavigationType navType) {
    auto module = beginModule<TalentEditDataProfilePresenter, TalentEditDataProfileViewController,
                              TalentEditDataProfileInteractor>();
    // The editor reads navType when its view loads and sets nothing up without it, so it has to be
    // assigned before the module is handed out.
    module.view->navType = navType;
    return module.finish();
}

VerifyInput TalentEditDataProfileRouter::verifyInput(const std::string& username, const std::string& value,
                                                     const std::string& phoneCode,
                                                     TalentEditProfileNavigationType navType) {
    VerifyInput input;
    input.username = username;
    input.type = "edit-profile";
    input.phoneCode = phoneCode;
    if (navType == TalentEditProfileNavigationType::PhoneNumber) {
        // Going through an integer drops leading zeros, so "0812" becomes "812".
        input.phoneEditProfile = std::to_string(decimalOrZero(value));
    } else {
        input.emailEditProfile = value;
    }
    return input;
}

void TalentEditDataProfileRouter::openVerify(const std::string& username, const std::string& value,
                                             const std::string& phoneCode,
                                             TalentEditProfileNavigationType navType) {
    auto verify = ModuleBuilder::createVerifyModule(verifyInput(username, value, phoneCode, navType));
    auto* editor = viewController.get();
    if (editor == nullptr) {
        return;
    }
    editor->setHidesBottomBarWhenPushed(true);
    if (auto* navigation = editor->navigationController()) {
        navigation->pushViewController(std::move(verify), true);
    }
}

void TalentEditDataProfileRouter::openCountryCode(DidSelectCodeDelegate* delegate) {
    auto* editor = viewController.get();
    auto* navigation = editor != nullptr ? editor->navigationController() : nullptr;
    // The picker is built only once there is a navigation controller to push it on.
    if (navigation != nullptr) {
        navigation->pushViewController(ModuleBuilder::createCountryCodeModule(delegate), true);
    }
}

} // namespace orvo
