#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileNavigationType.hpp"

#include <memory>

namespace orvo {

class TalentEditDataProfileViewController;

// Navigation away from the screen `TalentEditDataProfileViewController`.
class TalentEditDataProfileRouter : public ModuleRouter<TalentEditDataProfileViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<TalentEditDataProfileViewController>
    createModule(TalentEditProfileNavigationType navType);
};

} // namespace orvo
