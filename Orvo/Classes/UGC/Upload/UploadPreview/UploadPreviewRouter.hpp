#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "platform/media/CMTime.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>
#include <string>

namespace orvo {

class UploadPreviewViewController;

// Navigation away from the screen `UploadPreviewViewController`.
class UploadPreviewRouter : public ModuleRouter<UploadPreviewViewController> {
public:
    // Builds the module: a new view controller (view not loaded), interactor, router and presenter,
    // wired with weak references back; the inputs are in place before the view loads.
    static std::shared_ptr<UploadPreviewViewController> createModule(std::string urlVideo,
                                                                     platform::CMTime duration);

    std::shared_ptr<platform::UIWindow> window;
};

} // namespace orvo
