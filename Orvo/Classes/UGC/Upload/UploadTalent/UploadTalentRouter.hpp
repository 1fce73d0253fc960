#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"

#include <memory>

namespace orvo {

class UploadTalentViewController;

// Navigation away from the screen `UploadTalentViewController`.
class UploadTalentRouter : public ModuleRouter<UploadTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<UploadTalentViewController> createModule();

    // The category sheet as a child of the tab, just below its visible area; the sheet rises itself.
    void embedCategoryTalent();
};

} // namespace orvo
