#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"

#include <memory>
#include <string>

namespace orvo {

class DidSelectCodeDelegate;
struct VerifyInput;
class TalentEditDataProfileViewController;

// Navigation away from the datum editor: the one-time-code check of a new e-mail address or phone
// number, and the country-code picker.
class TalentEditDataProfileRouter : public ModuleRouter<TalentEditDataProfileViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; `navType` is in place before the view loads.
    static std::shared_ptr<TalentEditDataProfileViewController>
    createModule(TalentEditProfileNavigationType navType);

    // What the one-time-code screen gets for a changed datum ("edit-profile"): the username; for a
    // phone number the value read as a decimal integer ("0" when it is empty or not one), for any
    // other kind the value as the new e-mail address (and no phone number).
    static VerifyInput verifyInput(const std::string& username, const std::string& value,
                                   const std::string& phoneCode, TalentEditProfileNavigationType navType);

    // Pushes the one-time-code screen (the editor hides the bottom bar when pushed); nothing is shown
    // without the editor or its navigation controller.
    void openVerify(const std::string& username, const std::string& value, const std::string& phoneCode,
                    TalentEditProfileNavigationType navType);
    // Pushes the country-code picker telling `delegate` the choice.
    void openCountryCode(DidSelectCodeDelegate* delegate);
};

} // namespace orvo
