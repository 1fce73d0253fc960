#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"

#include <memory>

namespace orvo {

class TalentEditProfileViewController;

// Navigation away from the short-video profile edit form.
class TalentEditProfileRouter : public ModuleRouter<TalentEditProfileViewController> {
public:
    // Builds the module: the form (view not loaded), interactor, router and presenter, wired with
    // weak references back.
    static std::shared_ptr<TalentEditProfileViewController> createModule();

    // Builds the datum editor for `navType` and pushes it, animated; without the form or its
    // navigation controller the editor is built but not shown.
    void openEditData(TalentEditProfileNavigationType navType);
    // Pushes the change-password screen, animated.
    void openChangePassword();
};

} // namespace orvo
