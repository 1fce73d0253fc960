#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/media/CMTime.hpp"

#include <memory>
#include <string>

namespace orvo {

class CategoryTalentViewController;

// Navigation away from the screen `CategoryTalentViewController`.
class CategoryTalentRouter : public ModuleRouter<CategoryTalentViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<CategoryTalentViewController> createModule();

    // The gallery as a page sheet and the preview over the full screen, the sheet as their
    // delegate; both hide the bottom bar.
    void openUploadGallery();
    void openUploadPreview(const std::string& fileURL, platform::CMTime duration);
};

} // namespace orvo
